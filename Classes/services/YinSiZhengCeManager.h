#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "io/Http.h"

namespace bonbon {

// Fetches the privacy policy from the maker's server and keeps it as plain lines.
class YinSiZhengCeManager : public engine::Singleton<YinSiZhengCeManager> {
public:
    // Unless a request is already under way.
    void addYinSiHttp();
    void onResponseCallback(const engine::HttpResponse& response);

    const std::string& getYinSiNeiRong() const { return yinSiNeiRong; }
    void setYinSiNeiRong(std::string text) { yinSiNeiRong = std::move(text); }

    // Stores the HTML as one line for each paragraph or line break.
    void decodeNeiRong(std::string_view content);
    // The pieces between separators; an empty rest after the last one is no piece.
    static std::vector<std::string_view> decodeNeiRongQie(std::string_view text, std::string_view separator);
    // The line without its tags, and with a space for each entity.
    static std::string decodeNeiRongQu(std::string_view line);

private:
    bool requestPending = false;
    std::string yinSiNeiRong;
};

inline YinSiZhengCeManager& policyText() {
    return YinSiZhengCeManager::getInstance();
}

}  // namespace bonbon
