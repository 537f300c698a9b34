/*
 * Measures how long single steps of the game take when a huge answer arrives. No network is used:
 * run() builds the responses, hands them to the AppManager and steps the director until the result
 * is there. The list goes first, because the icons belong to its entries.
 */
#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "Benchmark.h"
#include "Game.h"
#include "graphics/Codecs.h"
#include "headless/Headless.h"
#include "services/promotion/AppManager.h"

namespace bench {
namespace {

using namespace bonbon;

// From the step that is handed the answer until the one in which it has been dealt with. Nothing is drawn.
void timeArrival(const std::string& what, const std::function<void()>& handOver, const std::function<bool()>& isDone) {
    // The handover counts as a step too, as it may do work of its own.
    double longest = milliseconds(handOver);
    int steps = 0;
    for (; !isDone(); ++steps) {
        // Gives work on other threads a step's time to go on. The sleep itself is not timed.
        std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / kStepsPerSecond));
        longest = std::max(longest, milliseconds([] { director().step(); }));
    }
    fmt::print("{}: ready after {} steps, the longest {:.2f} ms\n", what, steps, longest);
}

void run() {
    platform::Headless headless;
    director().runScene(make<Node>());
    AppManager& apps = promotedApps();

    HttpResponse list{.succeeded = true, .tag = "http_huobao_app", .body = R"({"data":{"apps":[)"};
    for (int number = 0; number < 10'000; ++number) {
        // The image name is the number padded with zeros to 200 digits, which brings the whole
        // list to over 2.5 MB.
        list.body += fmt::format(R"({{"app_name":"{0}","app_link":"l?package={0}","app_image":"{0:0200}"}},)", number);
    }
    // Each app ends in a comma, so a last element must follow to keep the JSON valid.
    list.body += "null]}}";
    timeArrival(
        "10,000 apps", [&] { apps.onResponseCallback(std::move(list)); }, [&] { return apps.getIsHuoBao(); });

    int index = 0;
    for (int side : {192, Image::kLargestSide}) {
        const HttpResponse icon{
            .succeeded = true, .tag = fmt::format("huobao_{}", index), .body = encodePng(Image(side, side, kWhite))};
        // The index rises only here, after the tag was made from it, so tag and entry mean the
        // same app.
        const APP_TYPE& app = apps.getList(AppKind::HuoBao)[index++];
        timeArrival(
            fmt::format("an icon of {0} x {0}", side), [&] { apps.onResponseCallbackApp(icon); },
            [&] { return app.icon != nullptr; });
    }
}

const Benchmark promotion("promotion", "the steps in which a huge app list and a huge icon arrive", run);

}  // namespace
}  // namespace bench
