/*
 * Turns the server's JSON answer into a list of apps and takes their links apart. Each object
 * under data.apps becomes one entry, with defaults for what is absent, and its package is cut out
 * of its own link. A body of the wrong shape gives an empty list, not an error.
 */
#include "services/promotion/AppList.h"

#include <algorithm>

#include "io/Json.h"

namespace bonbon {
namespace {

using namespace engine;

APP_TYPE readApp(const Json& element) {
    const auto text = [&](const char* member) {
        const std::string value = stringMember(element, member).value_or("");
        return value.size() <= kLongestAppText ? value : "";
    };
    APP_TYPE app{.app_id = intMember(element, "app_id").value_or(0),
                 .app_name = text("app_name"),
                 .app_link = text("app_link"),
                 .app_image = text("app_image"),
                 .ac_image2 = text("ac_image2"),
                 .ac_image1 = text("ac_image1"),
                 .is_recommend = intMember(element, "is_recommend").value_or(0) != 0};
    // Derived here once, so later comparisons with installed packages need not parse the link
    // again.
    app.package = packageOf(app.app_link);
    return app;
}

}  // namespace

AppList readAppList(std::string_view body) {
    const auto document = parseJson(body);
    const Json* data = document ? findMember(*document, "data") : nullptr;
    const Json* elements = data ? findMember(*data, "apps") : nullptr;
    if (!elements || !elements->IsArray()) return {};

    AppList apps;
    for (const Json& element : elements->GetArray()) {
        if (element.IsObject()) apps.push_back(readApp(element));
        if (apps.size() == kMostApps) break;
    }
    return apps;
}

std::string packageOf(std::string_view link) {
    // Without a '?' the whole link is searched. "x?id=1&package=a.b" leaves "id=1&package=a.b",
    // whose second piece gives "a.b".
    if (const std::size_t mark = link.find('?'); mark != link.npos) link.remove_prefix(mark + 1);
    for (const std::string& piece : splitText(link, '&')) {
        const std::vector<std::string> parts = splitText(piece, '=');
        if (!parts.empty() && parts[0] == "package") return parts.size() > 1 ? parts[1] : "";
    }
    return "";
}

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        pieces.emplace_back(piece);
        // The last piece has no separator after it, so the step is capped at what is left. "a&&b&"
        // gives "a", "" and "b".
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

}  // namespace bonbon
