/*
 * These tests drive the promotion screens inside a running game: the exit dialog, the wall of
 * apps, the suggestions panel, and the buttons that open the wall. A test names the apps on offer
 * first and then launches, reports what is installed and waits for the icons, since the views show
 * a spinner until then. It reads the result from the node tree and from the recorded calls to
 * Java. Those records pile up from the launch onwards, so they are emptied before the touch whose
 * calls are to be compared.
 */
#include <set>

#include "ButtonLayer.h"
#include "Layers.h"
#include "PromotionTest.h"
#include "host/Host.h"
#include "services/promotion/AppView.h"
#include "services/promotion/CaiNiXiHuanView.h"
#include "services/promotion/MoreGamesView.h"
#include "support/Program.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kSpinner = "yinsizhengcekuang/video_loading.png";

class Promotion : public PromotionTest {
protected:
    // The order counts: the report needs a running game, and the icons are waited for last, so a
    // view opened afterwards finds its apps ready.
    void launchWithIcons(CURRENTSCENE scene = CURRENTSCENE::Map) {
        launchOnline(scene);
        reportInstalled();
        waitForAllIcons();
    }
    template <class Popup>
    Popup& open() {
        // The popup belongs to the current scene, so the reference is good only until the popup
        // closes. The wait lets it finish coming in, and the events are dropped so that a test
        // sees just what its own touches cause.
        Popup& popup = scene().add<Popup>();
        wait(0.6f);
        headless.takeEvents();
        return popup;
    }
    static Node& layerOf(const Node& wall, int layer) {
        // The name gengduo occurs at two levels here: the outer node holds the layers by tag, and
        // each layer has an inner one with its slots. A plain search by name could stop at the
        // wrong level.
        return childOf(childTagged(*childOf(wall, "gundong").getChildByName("gengduo"), layer), "gengduo");
    }
    static std::vector<int> badgedIn(const Node& slotParent) {
        std::vector<int> places;
        for (const Node* slot : slotParent.getChildren()) {
            // The badge is looked for as the last child, so something added to a slot after it
            // would hide it from this check. The slot must have at least one child. The result
            // holds tags, not positions in the child list.
            const auto* last = dynamic_cast<Sprite*>(slot->getChildren().back());
            if (last && last->getFile() == "apps/more_new.png") places.push_back(slot->getTag());
        }
        return places;
    }
    static Node& faceOf(const Node& button) { return childOf(button, "moregames"); }
};

TEST_F(Promotion, TheBackKeyWaitsForConsent) {
    launch();
    pressBack();
    EXPECT_EQ(find("tuichu_view"), nullptr);
}

TEST_F(Promotion, WithoutAServerTheExitDialogAndItsWallAreCalmAndShareTheBanner) {
    launchInto(CURRENTSCENE::MakeUp);
    wait(1);
    headless.takeEvents();
    pressBack();
    // The second press comes while the dialog is already there and must not stack another one,
    // hence the count of one below.
    pressBack();
    wait(0.6f);
    ASSERT_THAT(childrenNamed(scene(), "tuichu_view"), SizeIs(1));
    const Node& dialog = node("tuichu_view");
    EXPECT_THAT(takeJavaCalls(), ElementsAre("hideBanner"));
    EXPECT_TRUE(findPicture("apps/exit_girl.png"));

    // The place is kept as a point because the wall will cover this button; the later tap goes to
    // whatever is on top there.
    const Vec2 leave = middleOf(childOf(dialog, "tuichu"));
    tap(childOf(dialog, "more_apps"));
    wait(1.5f);
    EXPECT_TRUE(findPicture("apps/shop_girl.png"));
    EXPECT_FALSE(findPicture(kSpinner));
    tap(leave);  // under the wall
    ASSERT_TRUE(stepUntil([] { return mainLayer().isPaused(); })) << "the level's dialogue has begun below";
    pressBack();
    wait(0.85f);
    EXPECT_EQ(find("app_view"), nullptr);
    // Closing the wall brings no showBanner, because the dialog beneath it still stands. That call
    // follows once the dialog itself is closed.
    EXPECT_THAT(takeJavaCalls(), ElementsAre("hideBanner"));

    drag(leave, {5, 5});
    tap(childOf(dialog, "close"));
    wait(0.55f);
    EXPECT_EQ(find("tuichu_view"), nullptr);
    EXPECT_THAT(takeJavaCalls(), ElementsAre("onExit", "showBanner"));
}

TEST_F(Promotion, TheExitDialogWaitsForThreeDifferentAppsAndOpensTheTappedOne) {
    offer(5, 1, 1);
    launchOnline();
    pressBack();
    wait(0.6f);
    // Nothing has been reported as installed yet, so the dialog can only show that it is waiting,
    // and the picture for a game without a server must not appear.
    EXPECT_TRUE(findPicture(kSpinner));
    EXPECT_FALSE(findPicture("apps/exit_girl.png"));

    // A layout with a fourth slot still shows three apps.
    Node& row = node("gengduo");
    Node& fourth = row.add<Node>();
    fourth.setTag(3);
    fourth.setVisible(false);
    fourth.add<Label>().setName("name");
    // The extra slot gets a counterpart with the same tag under loading_node, so that the layout
    // is complete for four.
    node("loading_node").add<Node>().setTag(3);

    reportInstalled();
    waitForAllIcons();
    wait(0.5f);
    const Texts shown = shownIn(row);
    // A set drops repeats, so three entries mean three different apps and not one app shown three
    // times.
    EXPECT_THAT(std::set(shown.begin(), shown.end()), testing::AllOf(SizeIs(3), Each(StartsWith("e"))));
    EXPECT_FALSE(fourth.isVisible());
    EXPECT_FALSE(findPicture(kSpinner));

    // This is the slot whose name is shown[2], which ties the tap below to the package that is
    // expected.
    const Node& slot = *row.getChildren()[2];
    EXPECT_EQ(slot.getChildren()[1]->getBoundingBox(), (Rect{{}, slot.getContentSize()})) << "the icon fills it";
    headless.takeEvents();
    tap(childOf(slot, "wan"));
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onApp l?package=p." + shown[2]));
}

TEST_F(Promotion, TheWallShelvesBadgesScrollsAndOpensApps) {
    offer(1, 20, 16);
    launchWithIcons();
    const AppView& wall = open<AppView>();
    wait(2);
    const Node& fresh = childOf(wall, "xin");
    EXPECT_THAT(shownIn(fresh), SizeIs(fresh.getChildCount()));
    EXPECT_THAT(badgedIn(fresh), SizeIs(4));
    EXPECT_THAT(shownIn(layerOf(wall, 2)), ElementsAre("h12", "h13", "h14", "h15"));
    std::vector<int> badged;
    for (int layer = 0; layer < 3; ++layer) {
        // The expected places are numbered through all the layers, six to a layer: tag 3 on layer
        // 1 is place 9.
        for (int place : badgedIn(layerOf(wall, layer))) badged.push_back(layer * 6 + place);
    }
    EXPECT_THAT(badged, testing::ElementsAreArray(promotedApps().getBottomNew()));

    tap("n1");
    // A finger that moves 25 units is dragging, not tapping, so n2 is missing from the calls
    // expected below.
    drag(middleOf(node("n2")), middleOf(node("n2")) + Vec2{25, 0});
    // The last app starts below the window's lower edge and can be tapped only after the long drag
    // upwards.
    EXPECT_LT(middleOf(node("h15")).y, 0);
    drag({600, 20}, {600, 700});
    wait(2);
    EXPECT_NEAR(childOf(wall, "end").getWindowPosition().y, 20, 0.1f);
    tap("h15");
    // Sixteen apps fill two layers of six and four slots of the third, so its sixth slot is empty
    // and a tap on it opens nothing.
    tap(*layerOf(wall, 2).getChildren()[5]);
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onApp l?package=p.n1", "onApp l?package=p.h15"));

    Node& close = childOf(wall, "close");
    // A scale other than 1 shows that the button returns to the size it had and not to a fixed
    // one.
    close.setScale(0.8f);
    tap(close);
    wait(0.35f);
    EXPECT_EQ(close.getScaleY(), 0.8f) << "the squashed button comes back to its own size";
    wait(0.5f);
    EXPECT_EQ(find("app_view"), nullptr);
    EXPECT_THAT(shownIn(childOf(scene().add<AppView>(), "xin")), Contains("n12")) << "a later wall fills at once";
}

TEST_F(Promotion, HostileNamesAndIconsNeitherBreakTheWallNorKeepItOpen) {
    answer("/close", {"no picture"});
    answer("/stuck", {.manner = Reply::Manner::Silent});
    offer(1, 0, 1);
    // Two of these apps are called like nodes of the wall itself, close and gengduo, and the byte
    // \xff is not valid UTF-8. A lookup by name that strays into the slots would find the wrong
    // node.
    offer(AppKind::Xin, {appNamed("close"), appNamed("bad\xff", 0, maker.url("/bad")), appNamed("gengduo"),
                         appNamed("stuck"), appNamed("later")});
    // The steps of launchWithIcons are taken singly here, without waiting for all icons, because
    // /stuck never answers.
    launchOnline();
    reportInstalled();
    const AppView& wall = open<AppView>();
    ASSERT_TRUE(waitFor([] { return find("stuck") != nullptr; }));
    wait(1);
    const std::vector<Node*> slots = childOf(wall, "xin").getChildren();
    // The slots fill in order, so the app that gets no answer also holds back the one behind it.
    // The spinner stands on its slot, slots[3].
    EXPECT_THAT(shownIn(childOf(wall, "xin")), ElementsAre("close", "bad\xff", "gengduo"));
    EXPECT_EQ(childOf<Label>(*slots[1], "name").getString(), "bad\uFFFD");
    EXPECT_EQ(childOf(*slots[0], "kuang").getChildren().at(0)->getScaleX(), 1) << "an empty icon is not stretched";
    EXPECT_LT((middleOf(*findPicture(kSpinner)) - middleOf(*slots[3])).length(), 1);

    tap(*slots[0]);
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onApp l?package=p.close"));
    pressBack();
    wait(0.85f);
    EXPECT_EQ(find("app_view"), nullptr);
}

TEST_F(Promotion, SuggestionsPauseTheScreenAndCutLongNamesBetweenCharacters) {
    // The letter takes one byte and each of the eight characters after it three, 25 in all.
    // Character borders therefore lie at 1, 4, 7 and so on, and the shortened label must end on
    // one of them: one letter and five characters make 16 bytes.
    const std::string name = "a糖糖糖糖糖糖糖糖";
    offer(1, 1, 0);
    offer(AppKind::HuoBao, {appNamed(name, 1, maker.url("/icon"))});
    launchWithIcons();
    const CaiNiXiHuanView& panel = open<CaiNiXiHuanView>();
    EXPECT_TRUE(mainLayer().getUINode()->isPaused());
    EXPECT_THAT(shownIn(node("kuang_root")), ElementsAre(name));
    EXPECT_EQ(childOf<Label>(node(name), "name").getString(), "a糖糖糖糖糖");

    tapPicture("mainbtn_set_on.png");
    EXPECT_THAT(takeSounds(), IsEmpty()) << "nothing below can be reached";
    tap(name);
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onDownApp p." + name));
    tap(childOf(panel, "btn_close"));
    wait(0.55f);
    EXPECT_EQ(find("cai_view"), nullptr);
    EXPECT_FALSE(mainLayer().getUINode()->isPaused());
}

TEST_F(Promotion, SuggestionsComeInBehindADialogThatHasTheTouches) {
    launchInto(CURRENTSCENE::Map);
    pressBack();
    open<CaiNiXiHuanView>();
    // The last child is drawn on top, so the panel, though added later, has to be placed before
    // the dialog.
    EXPECT_EQ(scene().getChildren().back(), find("tuichu_view"));
    EXPECT_TRUE(findPicture("apps/party_friend.png"));
    EXPECT_FALSE(findPicture(kSpinner));
}

TEST_F(Promotion, TheTitleButtonBringsThreeAppsAndOpensTheWall) {
    offer(1, 3, 3);
    launchWithIcons();
    screens().changeScene(CURRENTSCENE::Title, false);
    const Node& face = faceOf(mainLayer());
    EXPECT_FALSE(face.isShown());
    wait(2.6f);
    const Node& column = childOf(face, "root");
    ASSERT_THAT(shownIn(column), ElementsAre(StartsWith("n"), StartsWith("h"), StartsWith("h")));
    // The icon swings, so it is past five degrees only for moments; stepping until it happens
    // avoids having to hit one of them.
    EXPECT_TRUE(stepUntil([&] { return column.getChildren()[2]->getRotation() > 5; }, 4));

    headless.takeEvents();
    tap(*column.getChildren()[0]);
    tap(childTagged(childOf(face, "anzhuang_root"), 2));
    // An icon itself comes before any play button that lies on it.
    Node& firstButton = childTagged(childOf(face, "anzhuang_root"), 0);
    firstButton.setPosition(column.getChildren()[1]->getPosition());
    // The play button with tag 0 now lies on the second icon. The call must name shown[1], the
    // icon's app, and not shown[0], the button's own.
    tap(firstButton);
    const Texts shown = shownIn(column);
    EXPECT_THAT(takeCallsWithArguments(), ElementsAre("onApp l?package=p." + shown[0], "onApp l?package=p." + shown[2],
                                                      "onApp l?package=p." + shown[1]));
    tap(face);
    EXPECT_NE(find("app_view"), nullptr);
}

TEST_F(Promotion, ThePersistentButtonCyclesItsPicturesAndKeepsItsPlaceUnderTheFan) {
    launchInto(CURRENTSCENE::Map);
    const Node& face = faceOf(buttonLayer());
    std::set<std::string> pictures;
    // Eight looks at 0.75 seconds apart have to meet seven different pictures, so at most one of
    // them is seen twice.
    for (int tick = 0; tick < 8; ++tick, wait(0.75f)) pictures.insert(childOf<Sprite>(face, "icon").getFile());
    EXPECT_THAT(pictures, testing::AllOf(SizeIs(7), Contains("moregames/7.png")));

    const Vec2 gear = middleOf(*findPicture("mainbtn_set_on.png"));
    const Vec2 closed = middleOf(face);
    tap(gear);
    wait(0.5f);
    // The open fan pushes the button to three times its distance from the gear: 100 units below it
    // become 300.
    EXPECT_NEAR(gear.y - middleOf(face).y, 3 * (gear.y - closed.y), 0.1f);

    tap(gear);
    wait(0.2f);  // a drag starts while the fan is still closing
    buttonLayer().onDropStartAction();
    wait(0.4f);
    EXPECT_LT(middleOf(face).x, 0);
    buttonLayer().onDropEndAction();
    wait(0.4f);
    // The button returns to its place under the closed fan, not to the point at which the drag
    // caught it moving.
    EXPECT_LT((middleOf(face) - closed).length(), 0.1f);
    tap(face);
    EXPECT_NE(find("app_view"), nullptr);
}

TEST_F(Promotion, TheSampleServerFillsTheWallWithLabelledApps) {
    const Program sample({host().resourceFolder / "../../tools/sample-server", "--end-with-parent"});
    // The address is complete only when its line has ended. The line break is cut off again before
    // the address goes to the game.
    ASSERT_TRUE(waitFor([&] { return sample.getOutput().ends_with('\n'); })) << sample.getErrors();
    const std::string line = sample.getOutput();
    launchInto(CURRENTSCENE::Map, {.server = line.substr(0, line.size() - 1), .seed = 1});
    reportInstalled();
    waitForAllIcons();
    const AppView& wall = open<AppView>();
    wait(2);
    EXPECT_THAT(shownIn(childOf(wall, "xin")), testing::AllOf(SizeIs(13), Each(StartsWith("Sample "))));
    EXPECT_THAT(shownIn(layerOf(wall, 2)), Not(IsEmpty()));
    for (const APP_TYPE& each : promotedApps().getList(AppKind::HuoBao)) EXPECT_FALSE(each.icon->isEmpty());
}

}  // namespace
}  // namespace bonbon
