/*
 * Dresses and paints the girl with the nine tools and checks the result in two ways: by the
 * picture file that a part shows, and by comparing painted pixels with the picture they should
 * match. Five tools are done once an item is picked, while the four brushes must also touch their
 * layer; the OK button appears when all nine are done. Lists, video locks, voices and a second
 * visit are covered as well. The helpers of the makeup namespace open lists and move brushes, and
 * begin must run first to get past the story.
 */
#include <algorithm>

#include "game/makeup/BRELKAMOHuaZhuangView.h"
#include "graphics/RenderTexture.h"
#include "players/MakeUp.h"
#include "services/NativeEntryPoints.h"
#include "story/ChaHuaView.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using namespace makeup;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

Sprite& part(std::string_view name) {
    return childOf<Sprite>(GameTest::node("nv"), name);
}

// The picture that a part of the girl shows, or nothing if it is hidden.
std::string worn(std::string_view name) {
    return part(name).isShown() ? part(name).getFile() : "";
}

// How much of a picture's paint a layer of the face shows, between two fractions of its width.
float painted(std::string_view layer, const std::string& picture, float from = 0, float to = 1) {
    const Image wanted = Image::load("lv5/ren/" + picture);
    // The layer's texture is drawn through a copy, so the girl's own position, zoom and clipping
    // do not affect the comparison.
    Sprite& copy = make<Sprite>(part(layer).getTexture());
    copy.setAnchor({0, 0});
    // Scaling by the density makes one point of the copy one pixel of the wanted picture, so both
    // images can be read with the same row and column.
    copy.setScale(wanted.getDensity());
    RenderTexture& canvas = make<RenderTexture>(copy.getBoundingBox().size);
    canvas.capture({&copy});
    const Image shown = canvas.readImage();

    float all = 0;
    float same = 0;
    for (int row = 0; row < wanted.getHeight(); ++row) {
        // The start is cut to a whole column: from 0.7 in a picture 200 pixels wide, columns 140
        // to 199 are compared.
        for (int column = from * wanted.getWidth(); column < to * wanted.getWidth(); ++column) {
            const Colour a = wanted.at(column, row);
            const Colour b = shown.at(column, row);
            // Faint pixels at the soft edges are left out of both counts, so only solid paint
            // decides the share.
            if (a.a < 100) continue;
            ++all;
            // A pixel matches when its worst channel, alpha included, is off by at most 5. This
            // leaves room for rounding in the drawing.
            same += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) < 6;
        }
    }
    // The chosen strip must contain some solid paint, or this divides zero by zero.
    return same / all;
}

BRELKAMOHuaZhuangListView& list() {
    return *GameTest::findView<BRELKAMOHuaZhuangListView>();
}

class MakeUp : public GameTest {
protected:
    MakeUp() {
        launchInto(CURRENTSCENE::MakeUp);
        begin();
    }
};

class MakeUpWindows : public SizedGameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, MakeUpWindows, testing::ValuesIn(kWindowSizes));

TEST_P(MakeUpWindows, AllNineToolsDressHerAndTheOkButtonClearsTheLevel) {
    launchInto(CURRENTSCENE::MakeUp);
    loadBanner();
    begin();

    pick("toufa", 4);
    pick("tongkong", 2);
    // A brush and its layer can differ in name: "meibi" paints "meimao". Hence the separate
    // entries.
    for (const auto& [brush, layer, picture] : {std::array{"yanying", "yanying", "c_yy_3.png"},
                                                {"jiemao", "jiemao", "c_jm_3.png"},
                                                {"saihong", "saihong", "c_sh_3.png"},
                                                {"meibi", "meimao", "c_mm_3.png"}}) {
        pick(brush, 3);
        paintAll(brush);
        EXPECT_GT(painted(layer, picture), 0.95f) << brush;
    }
    pick("xianglian", 5);
    const Node& face = part("face");
    // The upper right corner of the face must lie below the window's top edge, so the zoom for the
    // necklace does not push her head out of view.
    EXPECT_LT(face.toWindow(face.getContentSize().at({1, 1})).y, windowSize().height);
    EXPECT_GT(middleOf(part("xianglian")).y, reachTool("yifu").toWindow({0, 100}).y) << "the bar hides the necklace";
    pick("yifu", 6);
    // Eight of nine tools are done here, which is not enough. The shoes are the ninth.
    EXPECT_FALSE(node("btn_ok").isVisible());
    pick("xiezi", 7);
    wait(1);

    const Texts outfit{worn("toufa"),  worn("toufahou"), worn("tongkong"), worn("xianglian"),
                       worn("erhuan"), worn("yifu"),     worn("xiezi")};
    EXPECT_THAT(outfit,
                ElementsAre("lv5/ren/c_tfq_4.png", "lv5/ren/c_tfh_4.png", "lv5/ren/c_mt_2.png", "lv5/ren/c_xl_5.png",
                            "lv5/ren/c_eh_5.png", "lv5/ren/c_yf_6.png", "lv5/ren/c_xie_7.png"));
    // Her own hair and clothes must be hidden, or they would show beneath the new ones.
    for (const char* own : {"toufa_moren", "toufahou_moren", "yifu_moren", "xiezi_moren"}) EXPECT_EQ(worn(own), "");
    EXPECT_GT(part("erhuan").getZ(), part("toufa").getZ()) << "the bob covers her ears";

    takeSounds();
    tap("btn_ok");
    EXPECT_THAT(takeSounds(), Contains("tongguan.mp3"));
    wait(1);
    EXPECT_FALSE(list().isVisible());
    EXPECT_FALSE(findView<BRELKAMOHuaZhuangToolView>()->isVisible());
    // After the win a tap must not bring a list back.
    tap(windowCentre());
    EXPECT_THAT(takeSounds(), Not(Contains("daojuchuxian.mp3")));
}

TEST_F(MakeUp, EveryItemOfEveryListCanBePicked) {
    for (const MakeUpTool& tool : kMakeUpTools) {
        openList(tool.name);
        for (int number = 1; number <= kItemsPerList; ++number) {
            ListIconView& cell = waitForItem(number);
            tap(cell);
            EXPECT_NE(cell.getChildByName("list_yes"), nullptr) << tool.name << number;
            EXPECT_LT((middleOf(cell.child("icon")) - middleOf(cell)).length(), 1) << "off its card";
            // Tools without a brush have no canvas to compare with.
            if (!tool.brush) continue;
            // The colour picture and the canvas must have the same number of pixels.
            EXPECT_EQ(Image::load(SaveFaceView::partPicture(tool.family, number)).pixels().size(),
                      Image::load(tool.brush->canvas).pixels().size());
        }
    }
    EXPECT_FALSE(node("btn_ok").isVisible()) << "a brush has not been used by picking its colour";
}

TEST_F(MakeUp, ABrushCountsOnlyOnceItsTipHasTouchedItsLayer) {
    for (const char* tool : {"toufa", "tongkong", "xianglian", "yifu", "xiezi"}) pick(tool, 1);
    // One touch in the middle of the layer is enough for a brush to count, so only "yanying" is
    // left to do.
    for (const char* brush : {"jiemao", "meibi", "saihong"}) stroke(brush, {{0.5f, 0.5f}});

    takeSounds();
    // This stroke runs up beside the layer, at -0.3 of its width, so it must neither count nor
    // make a sound.
    stroke("yanying", {{-0.3f, -0.5f}, {-0.3f, 0.5f}});
    EXPECT_FALSE(node("btn_ok").isVisible());
    EXPECT_THAT(takeSounds(), Not(Contains("shua.mp3")));

    // Some 1.5 s on the eyelids, with no colour picked.
    paintAll("yanying");
    EXPECT_TRUE(node("btn_ok").isVisible());
    EXPECT_EQ(painted("yanying", "c_yy_1.png"), 0);
    EXPECT_THAT(takeSounds(), Contains("shua.mp3").Times(testing::AllOf(testing::Ge(3), testing::Le(6))));
}

TEST_F(MakeUp, ANewColourPaintsOverTheOldOnlyWhereTheBrushGoes) {
    // No colour has been picked, and the pencil then paints picture 1, as the check on the left
    // part shows.
    paintAll("meibi");
    pick("meibi", 5);
    const float rest = reachTool("meibi").getY();
    wait(1.25f);
    EXPECT_GT(reachTool("meibi").getY(), rest + 20) << "the pencil hops to be used";

    // The stroke enters from beyond the right edge and stops at 0.55 of the width. The left part
    // up to 0.4 keeps the old colour and the right from 0.7 takes the new one; the strip between,
    // where the brush ends, is not judged.
    stroke("meibi", {{1.3f, 0.5f}, {0.55f, 0.5f}});
    EXPECT_GT(painted("meimao", "c_mm_1.png", 0, 0.4f), 0.95f);
    EXPECT_GT(painted("meimao", "c_mm_5.png", 0.7f, 1), 0.95f);
}

TEST_F(MakeUp, AListZoomsHerIsPutAwayByATapAndComesBackAsItWas) {
    openList("tongkong");
    EXPECT_EQ(node("ren").getScaleX(), 2);
    const Handle<ListIconView> cell = waitForItem(1);

    // The second time, the tool is tapped while the list is still on its way out.
    for (const float pause : {1.0f, 0.1f}) {
        tap(windowCentre());
        wait(pause);
        // After a whole second the list has gone; after a tenth it is still sliding out. Reopening
        // must work from both states.
        EXPECT_EQ(list().isVisible(), pause < 0.5f);
        openList("tongkong");
        // The same cell is still alive, so the list was brought back rather than built anew.
        EXPECT_TRUE(cell && cell->isShown());
    }

    // A pull opens a list as a tap does.
    const Vec2 shoes = middleOf(reachTool("xiezi"));
    drag(shoes, shoes + Vec2{0, 200});
    wait(1.2f);
    // Opening another tool's list does destroy the old cells.
    EXPECT_FALSE(cell);
    EXPECT_EQ(waitForItem(2).getFileName(), "lv5/ui/c_xie_3.png");
    EXPECT_EQ(node("ren").getScaleX(), 1);
    EXPECT_LT(node("tool").getWindowPosition().y, -200) << "the bar folds away from her feet";
}

TEST_F(MakeUp, SheAnswersPicksWithHerThreeVoicesInTurn) {
    openList("toufa");
    takeSounds();
    for (int picks = 0; picks < 7; ++picks) tap(waitForItem(2));
    Texts voices = takeSounds();
    // Clicks and other interface sounds go into the same log; only her voices are kept.
    std::erase_if(voices, [](const std::string& file) { return !file.starts_with("Tessendrall/"); });
    // Seven picks give four voices, enough to show that the first comes round again after the
    // third.
    EXPECT_THAT(voices, ElementsAre("Tessendrall/kaixin_nv1.mp3", "Tessendrall/kaixin_nv2.mp3", "Tessendrall/good.mp3",
                                    "Tessendrall/kaixin_nv1.mp3"));
}

TEST_F(MakeUp, AReadyVideoLocksThreeItemsOfEachListUntilItIsWatched) {
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    for (const MakeUpTool& tool : kMakeUpTools) {
        openList(tool.name);
        std::vector<int> locked;
        for (const auto& cell : list().getIcons()) {
            if (cell->getChildByName("lock_rewardvideo")) locked.push_back(cell->getIconNum());
        }
        EXPECT_THAT(locked, ElementsAre(2, 4, 6)) << tool.name;
    }

    pick("toufa", 4);
    // Picking a locked item must not dress her.
    EXPECT_EQ(worn("toufa"), "");
    callNative("ADRewardVideoManager", "onRewardVideoCloseComplete");
    wait(1);
    // With another video ready the locks return, but not for item 4, which has been earned. The
    // tap on 6 changes nothing, so she still wears 4.
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    tap(waitForItem(4));
    tap(waitForItem(6));
    EXPECT_EQ(worn("toufa"), "lv5/ren/c_tfq_4.png");
}

TEST_F(MakeUp, ASecondVisitTellsTheStoryAgainAndStartsBare) {
    pick("toufa", 1);
    pick("yifu", 1);
    pick("saihong", 3);
    paintAll("saihong");

    gameState().set_replay(true);
    screens().changeScene(CURRENTSCENE::MakeUp, true);
    waitForScene(CURRENTSCENE::MakeUp);
    // Looked up before begin, which gets past the story.
    EXPECT_NE(findView<ChaHuaView>(), nullptr);
    begin();
    EXPECT_EQ(worn("toufa") + worn("yifu"), "");
    // An empty name means hidden, so each of her own parts must be visible again.
    for (const char* own : {"toufa_moren", "toufahou_moren", "yifu_moren", "xiezi_moren"}) EXPECT_NE(worn(own), "");

    // The old paint would come back with the first new stroke.
    stroke("saihong", {{1.3f, 0.5f}, {0.7f, 0.5f}});
    EXPECT_EQ(painted("saihong", "c_sh_3.png", 0, 0.4f), 0);
    EXPECT_GT(painted("saihong", "c_sh_1.png", 0.7f, 1), 0.95f);
}

}  // namespace
}  // namespace bonbon
