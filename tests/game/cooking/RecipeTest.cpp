/*
 * Checks how an order is drawn from a supplied number source and when a set of chosen ingredients
 * satisfies it.
 */
#include "game/cooking/Recipe.h"

#include <gtest/gtest.h>

namespace bonbon {
namespace {

const Recipe kOrder{{{{9, 1, 2}, {8, 9, 1}, {7, 8, 9}, {6, 7, 8}, {5, 6, 7}}}};

TEST(Recipe, EachStepShufflesOnFromTheStepBefore) {
    EXPECT_EQ(drawOrder([](int) { return 0; }).rows, kOrder.rows);
}

TEST(Recipe, EveryStepNeedsAllThreeOfItsIngredientsInAnyOrder) {
    const struct {
        int step;
        Ingredients used;
        bool wins;
    } cases[] = {
        {1, {2, 9, 1}, true},  {1, {9, 1, 3}, false}, {3, {7, 7, 8}, false},
        {4, {5, 6, 7}, false}, {5, {5, 6, 0}, false},
    };
    for (const auto& [step, used, wins] : cases) {
        Recipe chosen = kOrder;
        // The other four steps stay as ordered, so this one alone decides: {5, 6, 7} fails as step
        // 4 because it is step 5's row.
        chosen.of(step) = used;
        EXPECT_EQ(meetsOrder(kOrder, chosen), wins) << "step " << step << " with " << testing::PrintToString(used);
    }
}

}  // namespace
}  // namespace bonbon
