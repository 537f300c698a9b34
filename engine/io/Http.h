#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string tag = {};
};

struct HttpResponse {
    bool succeeded = false;  // a whole answer with a 2xx status
    int status = 0;
    std::string tag;
    std::string body;
    std::string error;
};

// Fetches over http and https without ever blocking a frame. Answers are delivered during a step; a failure no sooner
// than a second of game time after its request, so that a caller may retry at once.
class HttpClient : public Singleton<HttpClient> {
public:
    using Handler = std::function<void(HttpResponse)>;

    void send(const HttpRequest& request, Handler handler = {});
    // Called by the director every step.
    void poll();
    int getPendingCount() const;

private:
    class Transfer;

    std::vector<std::shared_ptr<Transfer>> transfers;
    int steps = 0;
};

inline HttpClient& http() {
    return HttpClient::getInstance();
}

}  // namespace engine
