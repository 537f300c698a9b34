/*
 * Slides the jar along the belt and taps bottles, then reads from the jar's visible pictures what
 * was poured. The jar keeps its place and its layers between touches, so each check builds on the
 * ones before. Nothing can be poured until the order box has been read and the jar stands under
 * the tapped bottle.
 */
#include "game/cooking/BRELKAMOZhiZuoTangView.h"
#include "game/cooking/KitchenTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Candy : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        view = open<BRELKAMOZhiZuoTangView>();
    }

    Node& jar() const { return view->child("pingzi"); }
    static Node& candy(int id) { return childOf(childTagged(node("mimipeifang_root"), id), "tangguo"); }

    // Lets the jar go this many layout points to the right of the bottle.
    void slideTo(int id, float offset = 0) const {
        // The offset is in layout units and is scaled to the window. The height stays the jar's
        // own, so the drag is purely sideways.
        drag(middleOf(jar()), {middleOf(candy(id)).x + offset * smallScale(), middleOf(jar()).y});
    }

    Texts layers() const {
        Texts files;
        for (const Node* layer : jar().getChildren()) {
            // The cast to a reference throws if a visible layer is not a sprite, so a wrong kind
            // of child cannot pass unnoticed.
            if (layer->isShown()) files.push_back(dynamic_cast<const Sprite&>(*layer).getFile());
        }
        return files;
    }

    Handle<BRELKAMOZhiZuoTangView> view;
};

TEST_F(Candy, TheJarSnapsUnderTheNearestBottleAndStaysOnTheBelt) {
    cook::readOrderBox();
    const struct {
        int bottle;
        float offset;
        int snapsTo;
    } cases[] = {{4, 35, 4}, {4, 37, 5}, {4, -35, 4}, {9, 150, 9}, {1, -150, 1}};
    // From bottle 4 an offset of 35 falls back and 37 goes on to 5, so the border lies between
    // them. Past either end, 150 beyond bottle 9 or 1, the jar returns to the last bottle.
    for (const auto& [bottle, offset, snapsTo] : cases) {
        slideTo(bottle, offset);
        EXPECT_NEAR(middleOf(jar()).x, middleOf(candy(snapsTo)).x, 0.01f) << bottle << " + " << offset;
        EXPECT_TRUE(candy(snapsTo).covers(node("click_head").getWindowPosition()));
    }
}

TEST_F(Candy, OnlyTheBottleOverTheJarPoursAndHastyTouchesChangeNothing) {
    wait(2.5f);
    // Comes before the order box is read, so it pours nothing. The tap on bottle 7 fails because
    // the jar stands under 4.
    tap(candy(1));
    cook::readOrderBox();
    slideTo(4);
    tap(candy(7));
    EXPECT_THAT(layers(), ElementsAre());

    tap(candy(4));
    // During the pour neither a second tap nor a slide counts. The jar is still under 4, so the
    // later tap there pours again.
    tap(candy(4));
    slideTo(2);
    wait(1.5f);
    EXPECT_EQ(layers().size(), 1u);
    tap(candy(4));
    wait(1.5f);
    cook::pourCandy(7);
    // The jar already holds three layers, so a fourth pour is refused. The same candy twice is
    // allowed.
    tap(candy(7));

    EXPECT_THAT(layers(), ElementsAre("add_tu/lv1/tangdou/m_zhong_4.png", "add_tu/lv1/tangdou/m_zhong_4.png",
                                      "add_tu/lv1/tangdou/m_shang_7.png"));
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/daotangdou.mp3").Times(3));
    EXPECT_THAT(kitchen().getChosen().of(5), ElementsAre(4, 4, 7));
    wait(0.5f);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace bonbon
