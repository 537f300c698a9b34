/*
 * Checks the privacy policy, the permission page, the authorization switch and the rating prompt.
 * The policy text is tested in three stages: decoding alone, decoding of malformed answers, and
 * the whole path from a local server through start-up into the scrolling box. The other tests
 * press buttons and compare the saved settings and the calls to the Java side.
 */
#include "Layers.h"
#include "io/Settings.h"
#include "services/KeFuView.h"
#include "services/PingFenView.h"
#include "services/YinSiView.h"
#include "services/YinSiZhengCeManager.h"
#include "services/YinSiZhengCeView.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Policy = GameTest;

TEST_F(Policy, HtmlBecomesPlainLines) {
    // A closing p ends a line, and text without one still gets a final line break, even when it is
    // empty. Of the three br spellings, the lowercase one with a slash breaks the line and the
    // other two vanish, so the last row runs a, b and c together. The entities become one space
    // each, which gives three spaces between y and z. A lone angle bracket or ampersand stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>Hello&nbsp;world</p><p>A<br/>B</p>", "Hello world\nA\nB\n"},
        {"", "\n"},
        {"a > b <i>c</i>", "a > b c\n"},
        {"x; y &amp; z", "x; y   z\n"},
        {"<p>One</p></p>", "One\n\n"},
        {"a<BR/>b<br>c < d & e", "abc < d & e\n"},
    };
    for (const auto& [html, text] : cases) {
        policyText().decodeNeiRong(html);
        EXPECT_EQ(policyText().getYinSiNeiRong(), text) << html;
    }
}

TEST_F(Policy, AnAnswerOfAnotherShapeCountsAsEmpty) {
    // The bodies are a list, a number and a string where other types belong, and a million nested
    // brackets, which would exhaust the stack of a parser that recurses for each level. The old
    // text is set first so that an answer which is merely ignored fails the check.
    for (const std::string& body : {std::string("[]"), std::string(R"({"data":{"p_content":7}})"),
                                    std::string(R"({"data":"x"})"), std::string(1'000'000, '[')}) {
        policyText().setYinSiNeiRong("old");
        policyText().onResponseCallback({.succeeded = true, .tag = "http_yinsizhengce", .body = body});
        EXPECT_EQ(policyText().getYinSiNeiRong(), "\n");
    }
}

TEST_F(Policy, IsFetchedAtStartUpAndShownInItsBox) {
    std::string html;
    // The text has no quotes or backslashes, so it can be pasted into the JSON reply without
    // escaping.
    for (int line = 0; line < 200; ++line)
        html += "<p>We look after your privacy, line " + std::to_string(line) + ".</p>";
    LoopbackServer maker(
        [&](const std::string&) { return LoopbackServer::Reply{.body = R"({"data":{"p_content":")" + html + "\"}}"}; });
    launch({.server = maker.url("/")});
    uiLayer().add<YinSiZhengCeKuangView>();
    EXPECT_TRUE(node("video_loading").isShown());

    // The second request has to be awaited too, because start-up sends both and they may arrive in
    // either order.
    ASSERT_TRUE(LoopbackServer::stepUntil([&] { return find("scroll_view") && maker.getRequests().size() == 2; }));
    EXPECT_THAT(maker.getRequests(), testing::UnorderedElementsAre(HasSubstr("GET /port/api/protocal?p_type=2"),
                                                                   HasSubstr("POST /port/api/setIp?app_id=214")));
    EXPECT_THAT(node<Label>("info").getString(), HasSubstr("line 0.\nWe"));
    EXPECT_FALSE(find("video_loading"));
    shoot("policy-box");

    const float top = node("info").getWindowPosition().y;
    drag({600, 100}, {600, 400});
    // The finger travels 300 upwards, and the text must follow by more than 200 of that.
    EXPECT_GT(node("info").getWindowPosition().y, top + 200);
    tap("close");
    EXPECT_FALSE(findView<YinSiZhengCeKuangView>());
}

using Permission = GameTest;

TEST_F(Permission, ThePageBehindTheConsentPanelAsksTheJavaSide) {
    launch();
    // Swaps the panels by hand, so the page is reached without agreeing to the policy first.
    node("di").setVisible(false);
    node("quanxian_root").setVisible(true);
    shoot("permission-page");
    tap("btn_ok");
    wait(0.6f);
    EXPECT_THAT(takeJavaCalls(), Contains("showAuthority"));
    EXPECT_TRUE(settings().getBool("isAuthority"));
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Logo);
}

using TitleButtons = GameTest;

TEST_F(TitleButtons, OpenThePolicyAndTheRatingPage) {
    launchInto(CURRENTSCENE::Title);
    headless.takeEvents();
    tapPicture("yinsizhengce/button.png");
    // Pressing the button and letting go elsewhere must do nothing: two presses, yet one
    // onYinSiZhengCe in the list below.
    drag(middleOf(*findPicture("yinsizhengce/button.png")), windowCentre());
    tapPicture("rateus/pingjia_yingwen.png");
    EXPECT_THAT(takeJavaCalls(), ElementsAre("onYinSiZhengCe", "onCommon"));
}

TEST_F(TitleButtons, TheAuthorizationSwitchIsSaved) {
    launchInto(CURRENTSCENE::Title);
    for (const bool wanted : {true, false}) {
        tap("kefu");
        wait(0.6f);
        shoot("authorization");
        ASSERT_TRUE(node(wanted ? "btn_agree" : "btn_disagree").isShown());
        tap("btn_agree");  // both faces lie in one place
        EXPECT_EQ(settings().getBool("isAuthority"), wanted);
        // Unlike the policy button, this one acts even when the finger is lifted away from it.
        drag(middleOf(node("close")), windowCentre());
        wait(0.6f);
        EXPECT_FALSE(findView<KeFuView>());
    }
}

using Rating = GameTest;

TEST_F(Rating, ComesOnEveryThirdMapUntilAccepted) {
    launchInto(CURRENTSCENE::Title);
    std::vector<int> prompted;
    for (int visit = 1; visit <= 12; ++visit) {
        screens().changeScene(CURRENTSCENE::Map, false);
        wait(0.6f);
        if (!findView<PingFenView>()) continue;
        prompted.push_back(visit);
        if (visit == 3) shoot("rating");
        headless.takeEvents();
        // Declining at visit 3 and closing at visit 6 both let the prompt return three maps later
        // and call nothing. Accepting at visit 9 makes the one Java call, and visit 12 then stays
        // without a prompt, so the loop has to run that far.
        tap(visit == 3 ? "quxiao" : visit == 6 ? "close" : "queren");
        EXPECT_EQ(takeJavaCalls(), visit == 9 ? Texts{"onCommon"} : Texts{});
        wait(0.6f);
    }
    EXPECT_THAT(prompted, ElementsAre(3, 6, 9));
}

}  // namespace
}  // namespace bonbon
