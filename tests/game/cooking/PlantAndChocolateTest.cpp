/*
 * Plays two cooking steps through simulated touches: three plants go into a box and three
 * chocolates onto a plate. A test opens one view, carries pieces with the cook helpers, then
 * compares what the vessel shows with what the kitchen has stored as chosen. Sounds and platform
 * calls are emptied just before the action under test, so that the next check sees that action
 * alone.
 */
#include "game/cooking/BRELKAMOZhiZuoPeiLiaoView.h"
#include "game/cooking/BRELKAMOZhiZuoQiaoKeLiView.h"
#include "game/cooking/KitchenTest.h"

namespace bonbon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

// The two steps in which three things are dragged into a vessel.
class Placing : public KitchenTest {
protected:
    static void put(const Node& item, const Node& vessel) { release(cook::carry(item, vessel.getWindowPosition())); }

    // Lets go where it pressed, so a lifted item is not dropped in the vessel; the pause keeps the
    // next touch apart from this one.
    static bool canPickUp(const Node& item) {
        press(middleOf(item));
        const bool lifted = effectLayer().hasDragCopy();
        release(middleOf(item));
        wait(0.4f);
        return lifted;
    }

    // With shownOnly, hidden nodes are passed over before the cast, which throws std::bad_cast for
    // a node that is not a Sprite.
    static Texts picturesOf(const std::vector<Node*>& sprites, bool shownOnly) {
        Texts files;
        for (const Node* each : sprites) {
            if (!shownOnly || each->isShown()) files.push_back(dynamic_cast<const Sprite&>(*each).getFile());
        }
        return files;
    }
};

TEST_F(Placing, PlantsFillTheBoxInTurnAndOnlyOrderedOnesArePraised) {
    const auto view = open<BRELKAMOZhiZuoPeiLiaoView>();
    EXPECT_FALSE(canPickUp(node("zhiwu", 1)));
    const cook::Picks ordered = cook::readOrderBox();
    // One wrong plant, then the third and first of the order. The second is left over to prove
    // that a full box accepts no fourth.
    const cook::Picks picks{unordered(ordered), ordered[2], ordered[0]};
    const std::vector plants{&node("zhiwu", picks[0]), &node("zhiwu", picks[1]), &node("zhiwu", picks[2])};
    const Node& box = node("peiliaohe");

    EXPECT_TRUE(canPickUp(*plants[0]));
    EXPECT_TRUE(find("move_head"));
    takeSounds();
    put(*plants[0], box);
    EXPECT_THAT(takeSounds(), AllOf(Contains("Tessendrall/ao.mp3"), Not(Contains("xiaochenggong.mp3"))));
    EXPECT_FALSE(find("move_head"));
    EXPECT_FALSE(canPickUp(*plants[0]));

    put(*plants[1], box);
    EXPECT_THAT(takeSounds(), Contains("xiaochenggong.mp3").Times(2)) << "the tick's and the compartment's";
    put(*plants[2], box);
    EXPECT_FALSE(canPickUp(node("zhiwu", ordered[1])));

    EXPECT_EQ(picturesOf(box.getChildren(), true), picturesOf(plants, false));
    EXPECT_THAT(kitchen().getChosen().of(3), ElementsAreArray(picks));
    // canPickUp has already spent 0.4 s, so the view must last about 1.8 s after the third drop
    // and be gone by about 2.1 s.
    wait(1.4f);
    EXPECT_TRUE(view);
    wait(0.3f);
    EXPECT_FALSE(view);
}

TEST_F(Placing, AChocolateCountsOnlyNearTheMiddleOfThePlate) {
    open<BRELKAMOZhiZuoQiaoKeLiView>();
    cook::readOrderBox();
    step(2);
    ASSERT_TRUE(find("move_head"));
    const Node& plate = node("panzi");

    // The limit lies between 89 and 91 at the small scale. The miss comes first because the hit
    // uses up the piece.
    for (const auto& [distance, taken] : {std::pair{91.0f, false}, {89.0f, true}}) {
        release(cook::carry(node("qiaokeli", 7), plate.getWindowPosition() - Vec2{distance * smallScale(), 0}));
        wait(0.4f);
        EXPECT_EQ(childTagged(plate, 1).isShown(), taken) << distance;
        EXPECT_EQ(node("qiaokeli", 7).isShown(), !taken) << distance;
        EXPECT_FALSE(find("move_head"));
    }
}

TEST_F(Placing, ThreeChocolatesEndTheStepAndBringTheBannerBack) {
    loadBanner();
    const auto view = open<BRELKAMOZhiZuoQiaoKeLiView>();
    wait(2);
    EXPECT_FALSE(canPickUp(node("qiaokeli", 1)));
    // With canPickUp's own 0.4 s this makes about 2.6 s since opening, when the pieces must have
    // become movable.
    wait(0.2f);

    const std::vector pieces{&node("qiaokeli", 9), &node("qiaokeli", 1), &node("qiaokeli", 4)};
    for (const Node* piece : pieces) put(*piece, node("panzi"));
    EXPECT_FALSE(canPickUp(node("qiaokeli", 2)));
    EXPECT_EQ(picturesOf(node("panzi").getChildren(), true), picturesOf(pieces, false));
    EXPECT_FALSE(node("banner_bg").isShown());
    takeJavaCalls();

    wait(0.9f);
    EXPECT_FALSE(view);
    EXPECT_THAT(kitchen().getChosen().of(4), ElementsAre(9, 1, 4));
    EXPECT_THAT(takeJavaCalls(), ElementsAre("showBanner"));
}

}  // namespace
}  // namespace bonbon
