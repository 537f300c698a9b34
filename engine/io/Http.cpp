#include "io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 8 << 20;
// A long body comes in over several steps, because even touching that much fresh memory takes a frame.
constexpr std::size_t kBytesPerStep = 256 << 10;
constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr int kStepsBeforeFailure = kStepsPerSecond;
constexpr const char* kProtocols = "http,https";

// Made on first use, so a game without a server never starts libcurl, and never closed, so the exit waits for nothing.
CURLM* multi() {
    static CURLM* const handle = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    return handle;
}

}  // namespace

// One request, from its sending until its answer is handed over.
class HttpClient::Transfer {
public:
    Transfer(const HttpRequest& request, Handler handler, int step) : handler(std::move(handler)), sentAt(step) {
        response.tag = request.tag;
        if (!start(request)) finish(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool uses(const CURL* handle) const { return easy.get() == handle; }
    bool isDue(int step) const { return !easy && (response.succeeded || step - sentAt >= kStepsBeforeFailure); }

    void finish(CURLcode result) {
        long status = 0;
        if (easy) {
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
            curl_multi_remove_handle(multi(), easy.get());
            easy.reset();
        }
        response.status = static_cast<int>(status);
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (response.succeeded) return;

        response.body = {};
        if (result == CURLE_OK) {
            response.error = fmt::format("status {}", status);
        } else {
            response.error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
        }
    }

    void beginStep() {
        const bool paused = std::exchange(takenThisStep, 0) >= kBytesPerStep;
        if (!paused || !easy) return;
        if (const CURLcode result = curl_easy_pause(easy.get(), CURLPAUSE_CONT); result != CURLE_OK) finish(result);
    }

    void deliver() {
        if (handler) handler(std::move(response));
    }

private:
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(easy.get(), option, value) == CURLE_OK;
    }

    bool start(const HttpRequest& request) {
        if (!multi() || request.url.find('\0') != std::string::npos) return false;
        easy.reset(curl_easy_init());
        if (!easy) return false;

        if (request.method == HttpRequest::Method::Post) set(CURLOPT_POSTFIELDS, "");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_TIMEOUT, kTransferSeconds);
        set(CURLOPT_MAXFILESIZE, static_cast<long>(kLargestBody));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a name lookup waits for the lookup's thread.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        return set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_URL, request.url.c_str()) && curl_multi_add_handle(multi(), easy.get()) == CURLM_OK;
    }

    // Taking fewer bytes than were offered ends the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        std::string& body = transfer.response.body;
        if (transfer.takenThisStep >= kBytesPerStep) return CURL_WRITEFUNC_PAUSE;
        if (body.size() + count > kLargestBody) return 0;
        // Room costs nothing until it is used, while growing would copy it all within one step.
        if (body.size() >= kBytesPerStep) body.reserve(kLargestBody);
        transfer.takenThisStep += count;
        body.append(bytes, count);
        return count;
    }

    HttpResponse response;
    Handler handler;
    int sentAt;
    std::size_t takenThisStep = 0;
    std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, curl_easy_cleanup};  // null once the transfer has ended
};

void HttpClient::send(const HttpRequest& request, Handler handler) {
    transfers.push_back(std::make_shared<Transfer>(request, std::move(handler), steps));
}

void HttpClient::poll() {
    ++steps;
    if (transfers.empty()) return;

    for (const auto& transfer : transfers) transfer->beginStep();
    int count = 0;
    curl_multi_perform(multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
        const auto ended =
            std::ranges::find_if(transfers, [&](const auto& one) { return one->uses(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && ended != transfers.end()) (*ended)->finish(message->data.result);
    }

    // A copy, because a handler may send again.
    for (const auto& transfer : std::vector(transfers)) {
        if (transfer->isDue(steps) && std::erase(transfers, transfer) > 0) transfer->deliver();
    }
}

int HttpClient::getPendingCount() const {
    return static_cast<int>(transfers.size());
}

}  // namespace engine
