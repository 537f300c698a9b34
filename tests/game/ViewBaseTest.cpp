/*
 * Checks the ground that views share: dragging a copy of a node, fitting layouts, hit tests,
 * popups, name search, text splitting, effects and pointing hands. Dragging works in the map scene
 * with a small DropView of its own, while Views uses the logo scene in a window of 1920 x 1080, on
 * which many expected numbers depend. Exact step counts and waits matter, since several checks
 * look at the last moment before an action ends and then at the next.
 */
#include <climits>

#include "ButtonLayer.h"
#include "DataManager.h"
#include "DropView.h"
#include "graphics/Texture.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;

// Returns the new node, so calls nest to build a branch, as with "lid" and its "knob" below.
Node& addNamed(Node& parent, const char* name, int tag = kNoTag) {
    Node& node = parent.add<Node>();
    node.setName(name);
    node.setTag(tag);
    return node;
}

// One thing to drag, with its shadow.
class Shelf : public DropView {
public:
    // The drop node is set before any lift. With liftsOnMove the lift is put off until the first
    // move, which lets a test start something between the two.
    bool onTouchBegan(const Touch& touch) override {
        if (!hits(touch, child("item"))) return false;
        setDropNode(&child("item"));
        if (!liftsOnMove) onDropBegin(touch, {.withStreak = true});
        return true;
    }

    void onTouchMoved(const Touch& touch) override {
        // The exchange clears the flag as it reads it, so later moves do not lift again. The lift
        // comes before the base class handles this same move.
        if (std::exchange(liftsOnMove, false)) onDropBegin(touch);
        DropView::onTouchMoved(touch);
    }

    bool liftsOnMove = false;

private:
    void onRun() override {
        // The shadow with the wrong tag is added first, so a search by name alone would find it
        // instead of the item's own, tagged 1.
        addNamed(*this, "yingzi", 2);
        addNamed(*this, "yingzi", 1);
        Sprite& item = add<Sprite>("duigou.png");
        item.setName("item");
        item.setTag(1);
        item.setPosition({600, 300});
        // The knob is two levels below the item, to show that the copy takes more than direct
        // children.
        addNamed(addNamed(item, "lid"), "knob");
    }
};

class Dragging : public GameTest {
protected:
    void SetUp() override {
        launchInto(CURRENTSCENE::Map);
        shelf = mainLayer().add<Shelf>();
        // The button's place is noted after a second's wait, because the tests compare it exactly
        // later on.
        wait(1);
        cornerAtRest = settingsButton();
    }

    static Vec2 settingsButton() { return findPicture("mainbtn_set_on.png")->getWindowPosition(); }

    Handle<Shelf> shelf;
    Vec2 cornerAtRest;
};

TEST_F(Dragging, ACopyFollowsTheFingerAndFliesBack) {
    Node& item = shelf->child("item");
    press({600, 300});
    moveFinger({600, 300}, {900, 500}, 30);
    EXPECT_EQ(node("drop_view").getPosition(), (Vec2{900, 500}));
    EXPECT_TRUE(GameHelper::getChildFromNodeByName(node("drop_view"), "knob"));
    EXPECT_FALSE(item.isVisible() || shelf->child("yingzi", 1).isVisible());
    EXPECT_TRUE(shelf->child("yingzi", 2).isVisible());
    // The corner button has left the window on the left side for the time of the drag.
    EXPECT_LT(settingsButton().x, 0);

    release({900, 500});
    tap(node("step", 1));
    // The copy is still flying after fourteen steps and lands on the next one. That same step
    // removes it and brings back the item and its shadow, so there is no gap between them.
    step(14);
    EXPECT_FALSE(item.isVisible());
    step();
    EXPECT_TRUE(item.isVisible() && shelf->child("yingzi", 1).isVisible());
    EXPECT_FALSE(find("drop_view"));
    wait(2);
    EXPECT_EQ(settingsButton(), cornerAtRest);
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map) << "no touch gets through while the copy flies";
}

TEST_F(Dragging, ASceneChangeEndsTheDrag) {
    press({600, 300});
    wait(0.5f);
    // The finger goes down in one map and comes up in the next. Neither the move nor the release
    // may upset the new map's button.
    screens().changeScene(CURRENTSCENE::Map, true);
    moveFinger({600, 300}, {700, 400});
    waitForScene(CURRENTSCENE::Map);
    release({700, 400});
    EXPECT_EQ(settingsButton(), cornerAtRest);
}

TEST_F(Dragging, ADragThatStartsUnderTheCoverLeavesNoCopyBehind) {
    shelf->liftsOnMove = true;
    press({600, 300});
    // The change begins while the finger rests, so the lift happens on the first move, with the
    // change already under way.
    screens().changeScene(CURRENTSCENE::Map, true);
    moveFinger({600, 300}, {700, 400});
    // Makes sure that a copy exists at all; otherwise its absence after the change would prove
    // nothing.
    ASSERT_TRUE(find("drop_view"));
    waitForScene(CURRENTSCENE::Map);
    EXPECT_FALSE(find("drop_view"));
    EXPECT_EQ(settingsButton(), cornerAtRest);
}

class Views : public GameTest {
protected:
    Views() : GameTest({.size = {1920, 1080}}) {}
    void SetUp() override { launchInto(CURRENTSCENE::Logo); }
};

TEST_F(Views, LayoutsAreFittedToTheWindow) {
    // The height ratio, about 1.588, is the smaller one; the width ratio is 1920 / 1024 = 1.875.
    // Big and Width take the latter and make the layout 680 * 1.875 = 1275 high, 195 more than the
    // window. Centred, that puts the bottom at -97.5; aligned to the top, at -195. Without scaling
    // 1920 - 1024 = 896 is left over, or 448 on each side.
    constexpr float kFit = 1080.0f / 680;
    const struct {
        ALIGNTYPE align;
        SCALETYPE scale;
        Rect box;
    } cases[] = {
        {ALIGNTYPE::Centre, SCALETYPE::Big, {{0, -97.5f}, {1920, 1275}}},
        {ALIGNTYPE::BottomRight, SCALETYPE::Small, {{1920 - 1024 * kFit, 0}, {1024 * kFit, 1080}}},
        {ALIGNTYPE::TopRight, SCALETYPE::Stretch, {{0, 0}, {1920, 1080}}},
        {ALIGNTYPE::BottomCentre, SCALETYPE::None, {{448, 0}, {1024, 680}}},
        {ALIGNTYPE::TopLeft, SCALETYPE::Width, {{0, -195}, {1920, 1275}}},
        {ALIGNTYPE::RightMiddle, SCALETYPE::None, {{896, 200}, {1024, 680}}},
    };
    for (const auto& [align, scale, box] : cases) {
        const Rect got = ReaderManager::getNodeFromStudio("c_csb/shibai.csb", align, scale).getBoundingBox();
        // Origin and centre together fix the size as well, so one sum covers the whole box.
        EXPECT_LT((got.origin - box.origin).length() + (got.centre() - box.centre()).length(), 0.01f) << got;
    }
}

TEST_F(Views, OnlyWhatShowsCanBeHit) {
    Node& holder = scene().add<Node>();
    // Doubles the target's box from 40 to 80 in the window: 80 still counts as a hit and 81 does
    // not. The circle's radius is in window units, unaffected by the scale, and its rim is
    // outside.
    holder.setScale(2);
    Node& target = holder.add<Node>();
    target.setContentSize({40, 40});

    EXPECT_TRUE(BaseView::getIsClickNode(&target, {80, 80}));
    EXPECT_FALSE(BaseView::getIsClickNode(&target, {81, 80}));
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(&target, {99, 0}, 100));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(&target, {100, 0}, 100));
    // The last argument widens the box, so 90 is within 80 + 10.
    EXPECT_TRUE(BaseView::getIsClickNodeRect(&target, {90, 80}, 10));
    target.setOpacity(0);
    EXPECT_FALSE(BaseView::getIsClickNode(&target, {10, 10}));
    // The faintest opacity is given back first, so that the next miss can only come from the
    // hidden parent.
    target.setOpacity(1);
    holder.setVisible(false);
    EXPECT_FALSE(BaseView::getIsClickNode(&target, {10, 10}));
}

TEST_F(Views, APixelTestCountsTheSamplesThatFallOnThePicture) {
    Sprite& solid = scene().add<Sprite>("hei.png");
    // The sample counts below hold only for a picture of this size.
    ASSERT_EQ(solid.getContentSize(), (Size{10, 10}));
    const auto hit = [&](Vec2 local) { return BaseView::getIsClickColor(&solid, "hei.png", solid.toWindow(local)); };

    // A square of 6 x 6 samples round the point, from 3 before it to 2 after it, of which 30 must be solid.
    EXPECT_TRUE(hit({5, 5}));
    // Five columns of six rows make exactly 30, the fewest that pass.
    EXPECT_TRUE(hit({1.5f, 5}));   // the column at -0.5 is read as column 0: 5 columns are on the picture
    EXPECT_FALSE(hit({0.5f, 5}));  // 4 columns are
    EXPECT_FALSE(hit({5, 1.5f}));  // half the rows fall below it
    EXPECT_FALSE(hit({5, 11}));    // outside the node's box
}

TEST_F(Views, EveryKindOfPopupComesToRestAndGoesOnTime) {
    // The numbers are the steps that a removal takes; the cascade needs more than twice as many as
    // the others.
    for (const auto& [type, steps] :
         {std::pair{ADD_UI_TYPE::Pop, 30}, {ADD_UI_TYPE::Cascade, 66}, {ADD_UI_TYPE::Spin, 30}}) {
        const Handle<BaseView> popup = make<SUIView>();
        Node& ui = popup->add<Node>();
        popup->setUINode(&ui);
        // The pieces' scale of 3 under a parent's 2 makes 6 on the screen. The popup must grow
        // from 0 to that product and not to 1.
        for (int piece = 0; piece < 4; ++piece) ui.add<Node>().setScale(3);
        ui.setScale(2);

        uiLayer().addSUINode(*popup, type);
        // The last piece is watched because in a cascade the pieces need not arrive together.
        EXPECT_EQ(ScreenManager::getScreenNodeScaleX(*ui.getChildren().back()), 0);
        wait(1.1f);
        EXPECT_EQ(ScreenManager::getScreenNodeScaleX(*ui.getChildren().back()), 6);

        bool doneWhileShown = false;
        // The callback notes whether the popup is in the scene when it runs, so it must come
        // before the popup is destroyed.
        BaseView::removeSUINode(*popup, type, [&] { doneWhileShown = popup->isInScene(); });
        // One step short of the end the handle must still hold; the next step ends it.
        step(steps - 1);
        EXPECT_TRUE(popup);
        step();
        EXPECT_TRUE(doneWhileShown && !popup);
    }
}

TEST_F(Views, SearchTriesChildrenFirstAndThenGoesDeep) {
    Node& root = make<Node>();
    // This x lies three levels down but in the first branch, so it wins over the one two levels
    // down in the second. The tag search passes it by and goes on. A direct child wins over both,
    // even when added last.
    const Node& deepButEarly = addNamed(addNamed(addNamed(root, "a"), "a1"), "x", 1);
    const Node& shallowButLate = addNamed(addNamed(root, "b"), "x", 2);
    EXPECT_EQ(GameHelper::getChildFromNodeByName(root, "x"), &deepButEarly);
    EXPECT_EQ(GameHelper::getChildFromNodeByNameAndTag(root, "x", 2), &shallowButLate);
    const Node& own = addNamed(root, "x");
    EXPECT_EQ(GameHelper::getChildFromNodeByName(root, "x"), &own);
}

TEST(Texts, SplitIntoNumbersAndPieces) {
    EXPECT_THAT(GameHelper::getArrayByString("6_7", '_'), ElementsAre(6, 7));
    // An empty piece between separators counts as 0, leading zeros drop out and a separator at the
    // end adds nothing.
    EXPECT_THAT(GameHelper::getArrayByString("1__007_", '_'), ElementsAre(1, 0, 7));
    // Each character adds its distance from '0' to ten times the value so far: '-' gives -3, then
    // -3 * 10 + 5 = -25, and 'a' gives 97 - 48 = 49. A number too large stops at INT_MAX.
    EXPECT_THAT(GameHelper::getArrayByString("-5_a_99999999999999999999999", '_'), ElementsAre(-25, 49, INT_MAX));
    // Unlike the numbers above, empty pieces are dropped. The separator counts as a whole, so a
    // single dash does not split at "--".
    EXPECT_THAT(DataManager::getStringVector(",a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(DataManager::getStringVector("a-b--c", "--"), ElementsAre("a-b", "c"));
    EXPECT_THAT(DataManager::getStringVector("a,b", ""), ElementsAre("a,b"));
}

TEST_F(Views, AMaskOfAnotherSizeChangesNothing) {
    Sprite& sprite = make<Sprite>("duigou.png");
    // The two pictures differ in size, so the sprite keeps its own. The next pair matches and
    // takes effect.
    GameHelper::resetSpriteShow(sprite, "hei.png", "mainbtn_map.png");
    EXPECT_EQ(sprite.getFile(), "duigou.png");
    GameHelper::resetSpriteShow(sprite, "mainbtn_home.png", "mainbtn_map.png");
    EXPECT_EQ(sprite.getContentSize(), Texture::load("mainbtn_map.png")->getSize());
}

TEST_F(Views, EffectsLeaveThingsWhereTheyWere) {
    Node& holder = scene().add<Node>();
    Node& item = addNamed(holder, "item", 1);
    const Node& shadow = addNamed(holder, "yingzi", 1);
    // The shadow has the item's tag and must shake with it. The exit then starts in mid-shake, so
    // the last check also covers an offset left by the broken-off shake.
    effects().shakeNode(item);
    step();
    EXPECT_GT(shadow.getX(), 0);
    effects().OutRole(item, ENTER_DIRECTOR::Top, 0.5f);
    wait(1);
    EXPECT_FALSE(item.isVisible());
    effects().EnterRole(item, ENTER_DIRECTOR::Left, 0.5f);
    // The entrance puts the item beyond the left edge at once, before any step runs.
    EXPECT_LT(item.getX(), -1024);
    wait(1);
    EXPECT_LT(item.getPosition().length() + shadow.getPosition().length(), 0.01f);
}

TEST_F(Views, AToolComesFromTheNearerSideAndLeavesByWhereItStandsInTheLayout) {
    const float width = windowSize().width;
    const struct {
        float x;
        bool comesFromRight;
        bool leavesToRight;
    } cases[] = {{width / 2, true, true}, {width / 2 - 1, false, true}, {512, false, true}, {511, false, false}};
    for (const auto& [x, comesFromRight, leavesToRight] : cases) {
        SCOPED_TRACE(x);
        Node& tool = scene().add<Node>();
        tool.setPosition({x, 100});
        tool.setVisible(false);

        effects().addToolEffect(tool);
        EXPECT_TRUE(tool.isVisible());
        EXPECT_EQ(tool.getX(), comesFromRight ? x + width : x - width);
        wait(0.9f);
        EXPECT_NEAR(tool.getX(), x, 0.01f);

        effects().removeToolEffect(tool);
        wait(1.1f);
        EXPECT_NEAR(tool.getX(), leavesToRight ? x + 1024 : x - 1024, 0.01f);
        EXPECT_FALSE(tool.isVisible());
    }
}

TEST_F(Views, AHandPointsAtThePlaceOfItsTargetThatItIsAskedFor) {
    Node& target = scene().add<Node>();
    // Scaled by 2 the target covers 200 x 120. With the anchor at its corner it spans 300 to 500
    // and 200 to 320, with its centre at (400, 260). With the anchor in the middle it spans 200 to
    // 400 and 140 to 260.
    target.setContentSize({100, 60});
    target.setScale(2);
    target.setPosition({300, 200});
    const struct {
        Vec2 anchor;
        HEADPOSITION place;
        Vec2 point;
    } cases[] = {
        {{0, 0}, HEADPOSITION::Centre, {400, 260}},           {{0, 0}, HEADPOSITION::RightMiddle, {500, 260}},
        {{0, 0}, HEADPOSITION::Anchor, {300, 200}},           {{0.5f, 0.5f}, HEADPOSITION::Centre, {300, 200}},
        {{0.5f, 0.5f}, HEADPOSITION::BottomLeft, {200, 140}}, {{0.5f, 0.5f}, HEADPOSITION::RightMiddle, {400, 200}},
    };
    for (const auto& [anchor, place, point] : cases) {
        target.setAnchor(anchor);
        // The hand of the case before is still there; this call must replace it, or the lookup
        // could find the old one.
        hands().addClickHead(target, place);
        EXPECT_LT((node("click_head").getWindowPosition() - point).length(), 0.01f) << point;
    }
}

TEST_F(Views, HintsReplaceEachOtherButSeveralHandsStay) {
    const auto count = [](const char* name) { return childrenNamed(effectLayer(), name).size(); };
    const Node& first = addNamed(scene(), "bag", 1);
    const Node& second = addNamed(scene(), "bag", 2);

    // Every hint is given for both targets, so whatever fails to replace its forerunner would be
    // counted twice.
    for (const Node* target : {&first, &second}) {
        particles().addGuideTiShi(*target);
        hands().addClickHeads(*target);
        hands().addGuideHead(*target, HEADPOSITION::Above);
        hands().addClickHead(*target);
    }
    // The moving hand replaces the click hand but leaves the particle guide and the click_heads in
    // place.
    hands().addMoveHead(first, second);
    EXPECT_THAT(
        (std::vector{count("particle_guide"), count("tishiquan_head"), count("click_head"), count("move_head")}),
        ElementsAre(1, 0, 0, 1));

    // Takes away the hands of this target only, so one of the two stays.
    hands().removeClickHeads(&first);
    ASSERT_EQ(count("click_heads"), 1u);
    EXPECT_EQ(node("click_heads").getTag(), 1);
}

}  // namespace
}  // namespace bonbon
