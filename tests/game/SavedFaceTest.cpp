/*
 * Leaves the make-up scene, which writes the girl's painted face to a file and its place to the
 * settings, and then puts that face on a girl in another view. Screenshots from before and after
 * are compared pixel by pixel. Other tests spoil the file, the stored size or the writing itself,
 * and expect the face to be refused and the girl to stay as she was.
 */
#include <algorithm>
#include <filesystem>

#include "DataManager.h"
#include "Layers.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "players/MakeUp.h"
#include "story/ChaHuaView.h"
#include "story/SaveFaceView.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

// Another screen with the girl, who stands still, elsewhere and at another size.
class Mirror : public SaveFaceView {
public:
    // Clears the layer first, so a Mirror returned earlier is gone after the next call.
    static Mirror& show() {
        mainLayer().removeAllChildren();
        return mainLayer().add<Mirror>();
    }

private:
    void onRun() override {
        loadUI("c_csb/c_lv5.csb").moveBy({-90, -40});
        child("ren").setScale(1.2f);
    }
};

// Leaving is what saves the face. Wait for the map before reading the file or the settings.
void leaveLevel() {
    screens().changeScene(CURRENTSCENE::Map, true);
    GameTest::waitForScene(CURRENTSCENE::Map);
}

// How many pixels look different, beyond what resampling does to an edge.
int countDifferences(const Image& first, const Image& second) {
    int count = 0;
    for (std::size_t index = 0; index < first.pixels().size(); ++index) {
        const Colour a = first.pixels()[index];
        const Colour b = second.pixels()[index];
        count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 70;
    }
    return count;
}

class SavedFaceWindows : public SizedGameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, SavedFaceWindows, testing::ValuesIn(kWindowSizes));

TEST_P(SavedFaceWindows, ThePaintedFaceLandsOnAnotherGirlZoomedOrNot) {
    launchInto(CURRENTSCENE::MakeUp);
    loadBanner();
    std::shared_ptr<Texture> earlierFace;
    // The list left open last decides whether she is zoomed in when the face is saved, and the two
    // blushes tell the rounds apart.
    for (const auto& [lastList, blush] : {std::pair{"toufa", 3}, {"yifu", 7}}) {
        SCOPED_TRACE(lastList);
        makeup::begin();
        makeup::pick("saihong", blush);
        makeup::paintAll("saihong");
        makeup::openList(lastList);
        leaveLevel();

        Mirror& mirror = Mirror::show();
        const Image bare = headless.screenshot();
        // Paints the same blush straight onto this girl, as the model to compare with.
        mirror.child<Sprite>("saihong").setPicture(SaveFaceView::partPicture("c_sh", blush));
        const Image painted = headless.screenshot();
        ASSERT_TRUE(mirror.addSaveFaceBRELKAMO(0));
        EXPECT_EQ(mirror.child("face").getChildCount(), 0);
        // Some difference is allowed for resampling: if bare and painted differ in 400 pixels, the
        // saved face must come to fewer than 200.
        EXPECT_LT(countDifferences(headless.screenshot(), painted), countDifferences(bare, painted) / 2);

        // While it is held, a stale picture would stay in the cache.
        earlierFace = mirror.child<Sprite>("face").getTexture();
        screens().changeScene(CURRENTSCENE::MakeUp, false);
    }
}

class SavedFace : public GameTest {
protected:
    SavedFace() { launchInto(CURRENTSCENE::MakeUp); }

    const std::filesystem::path file = writablePath("face0.png");
};

TEST_F(SavedFace, IsSavedEvenDuringTheStoryAndHasNoDarkFringe) {
    ASSERT_TRUE(stepUntil([] { return findView<ChaHuaView>() != nullptr; }));
    leaveLevel();

    const Image saved = Image::load(file);
    EXPECT_EQ(saved.getPointSize(), windowSize());
    EXPECT_EQ(saved.at(0, 0).a, 0);
    // The soft edge is all plum outline, whose red is 92.
    int edge = 0;
    for (const Colour pixel : saved.pixels()) {
        if (pixel.a < 40 || pixel.a > 200) continue;
        ++edge;
        // Colours darkened by their alpha would fail here: 92 at an alpha of 100 would come out as
        // 36.
        ASSERT_GT(pixel.r, 82);
    }
    // Makes sure that the loop had an edge to test and did not pass on nothing.
    EXPECT_GT(edge, 100);
}

TEST_F(SavedFace, AFaceThatCannotBeWrittenStoresNoPlace) {
    // A folder with something in it takes the file's place, so the face cannot be written there.
    std::filesystem::create_directories(file / "in the way");
    leaveLevel();
    // The default of -1 comes back, which shows that no width was stored.
    EXPECT_EQ(settings().getFloat("SizeX0", -1), -1);
    EXPECT_FALSE(Mirror::show().addSaveFaceBRELKAMO(0));
}

TEST_F(SavedFace, ADamagedFileOrSizeLeavesHerOwnFace) {
    leaveLevel();
    const std::string whole = *readFile(file);
    const struct {
        std::string content;
        // The last two cases pair a whole picture with a width of zero and a negative one, so
        // there it is the size alone that must be refused.
        float width;
    } cases[] = {{"not a picture", 100}, {whole.substr(0, whole.size() / 2), 100}, {whole, 0}, {whole, -5}};

    Mirror& mirror = Mirror::show();
    const Image before = headless.screenshot();
    for (const auto& [content, width] : cases) {
        makeFile("face0.png", content);
        settings().setFloat("SizeX0", width);
        EXPECT_FALSE(mirror.addSaveFaceBRELKAMO(0));
    }
    EXPECT_EQ(countDifferences(headless.screenshot(), before), 0);
}

TEST_F(SavedFace, PartsThatNoListOffersCanBeWornToo) {
    Mirror& mirror = Mirror::show();
    gameState().setTouShiBRELKAMO(1);
    mirror.addTouShiBRELKAMO(true);
    mirror.addShouNaBRELKAMO(true);
    mirror.addTongKongBRELKAMO(false);
    for (const char* picture : {"l_tsh_1", "veil", "l_ph_1", "c_mt_8"}) {
        EXPECT_NE(findPicture(std::string("lv5/ren/") + picture + ".png"), nullptr) << picture;
    }
}

}  // namespace
}  // namespace bonbon
