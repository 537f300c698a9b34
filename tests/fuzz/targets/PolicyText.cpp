#include <sstream>

#include "Layers.h"
#include "core/Utf8.h"
#include "fuzz/Target.h"
#include "services/YinSiZhengCeManager.h"
#include "services/YinSiZhengCeView.h"

namespace bonbon::fuzz {

// The server's answer, on its way to the page that shows it.
void feedPolicyText(std::string_view bytes) {
    HttpResponse answer;
    answer.succeeded = true;
    answer.tag = "http_yinsizhengce";
    answer.body = bytes;
    policyText().onResponseCallback(answer);

    const std::string text = policyText().getYinSiNeiRong();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        require(line.find('>', line.find('<')) == line.npos, "no tag is left");
    }
    require(encodeUtf8(decodeUtf8(text)) == mendUtf8(text), "every character survives decoding");

    // Most answers are no JSON, and the page is slow to build.
    if (text.size() <= 1) return;
    uiLayer().add<YinSiZhengCeKuangView>();
    play(1);
}

}  // namespace bonbon::fuzz
