/*
 * Downloads the policy as JSON, takes the HTML out of it and reduces that to plain text. The
 * answer passes through onResponseCallback() to decodeNeiRong(), which cuts it into paragraphs,
 * then into lines, and cleans each line. The result stays in the manager, where a view can poll
 * for it.
 */
#include "services/YinSiZhengCeManager.h"

#include "core/Log.h"
#include "io/Json.h"
#include "services/Server.h"

namespace bonbon {
namespace {

using namespace engine;

constexpr const char* kRequestTag = "http_yinsizhengce";
constexpr auto kNowhere = std::string_view::npos;

// Broken JSON, a missing "data" and a missing text all give an empty string.
std::string contentOf(std::string_view answer) {
    const auto document = parseJson(answer);
    const Json* data = document ? findMember(*document, "data") : nullptr;
    return data ? stringMember(*data, "p_content").value_or("") : "";
}

// In one pass. An opening mark that is never closed stays, with all that follows it.
std::string replaceSpans(std::string_view text, char opening, char closing, std::string_view replacement) {
    std::string result;
    while (true) {
        const std::size_t from = text.find(opening);
        const std::size_t to = text.find(closing, from);
        // One test covers both marks: if the opening one is missing, the second search starts at
        // npos and finds nothing either.
        if (to == kNowhere) return result.append(text);
        result.append(text.substr(0, from)).append(replacement);
        text.remove_prefix(to + 1);
    }
}

}  // namespace

void YinSiZhengCeManager::addYinSiHttp() {
    if (requestPending || !server().isSet()) return;
    requestPending = true;
    server().get("/port/api/protocal?p_type=2", kRequestTag,
                 [this](const auto& answer) { onResponseCallback(answer); });
}

void YinSiZhengCeManager::onResponseCallback(const HttpResponse& response) {
    // Cleared before any early return, so a failed request does not block the next one.
    requestPending = false;
    if (!response.succeeded) return logNote("http fail: {}", response.error);
    if (response.tag != kRequestTag) return;

    const std::string content = contentOf(response.body);
    logNote("http yinsizhengce neirong:{}", content);
    decodeNeiRong(content);
}

void YinSiZhengCeManager::decodeNeiRong(std::string_view content) {
    std::string text;
    for (const std::string_view paragraph : decodeNeiRongQie(content, "</p>")) {
        for (const std::string_view line : decodeNeiRongQie(paragraph, "<br/>")) text += decodeNeiRongQu(line) + '\n';
    }
    setYinSiNeiRong(std::move(text));
}

std::vector<std::string_view> YinSiZhengCeManager::decodeNeiRongQie(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever, so it is ruled out first. The pieces are
    // views into the caller's text and must not outlive it.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // Text without a separator is one piece even when empty, so an empty paragraph still yields a
    // blank line.
    if (!text.empty() || pieces.empty()) pieces.push_back(text);
    return pieces;
}

std::string YinSiZhengCeManager::decodeNeiRongQu(std::string_view line) {
    // Tags go first, so that an ampersand inside a link's address cannot pair with a semicolon in
    // the text after it. Then "A&x;B" becomes "A B".
    return replaceSpans(replaceSpans(line, '<', '>', ""), '&', ';', " ");
}

}  // namespace bonbon
