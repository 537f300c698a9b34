/*
 * Draws the secret order, judges the result against it, and maps a step and an ingredient id to
 * picture files. Ids count from 1, and the picture functions depend on that.
 */
#include "game/cooking/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace bonbon {

Recipe drawOrder(const std::function<int(int)>& below) {
    std::array<int, kIngredientKinds> deck;
    std::iota(deck.begin(), deck.end(), 1);

    Recipe order;
    for (Ingredients& row : order.rows) {
        // `below` must answer 0 to kIngredientKinds - 1, or at() throws. Swapping keeps the deck a
        // permutation, so a row has no id twice, though two rows may share one.
        for (int& id : deck) std::swap(id, deck.at(below(kIngredientKinds)));
        std::copy_n(deck.begin(), row.size(), row.begin());
    }
    return order;
}

bool meetsOrder(const Recipe& order, const Recipe& chosen) {
    return std::ranges::equal(order.rows, chosen.rows, [](const Ingredients& wanted, const Ingredients& used) {
        // Steps are compared in order, but the ingredients within a step may come in any: 4, 7, 2
        // matches 2, 4, 7, while 4, 4, 7 does not.
        return std::ranges::is_permutation(wanted, used);
    });
}

std::string ingredientPicture(int step, int id) {
    switch (step) {
        case CookingStep::kSyrup: return fmt::format("add_tu/lv1/pingzi/{}.png", id);
        // These files have odd numbers: id 1 gives 1 and id 4 gives 7.
        case CookingStep::kNuts: return fmt::format("c_lv1/jianguo/tanchukuang/c_jianguo_{}.png", 2 * id - 1);
        case CookingStep::kPlants: return fmt::format("add_tu/lv1/zhiwu/c_zhiwu_{}.png", id);
        case CookingStep::kChocolate: return fmt::format("c_lv1/qiaokeliyuanliao/shu/c_shu_{}.png", id + 1);
        default: return fmt::format("c_lv1/tishikuang/c_tangli_{}.png", id);
    }
}

std::string floatingPicture(int step, int id) {
    switch (step) {
        case CookingStep::kNuts: return fmt::format("c_lv1/jianguo/xiangfakuang/c_jianguo_{}.png", id);
        case CookingStep::kCandy: return fmt::format("add_tu/lv1/tangli/tangli{}.png", id);
        default: return ingredientPicture(step, id);
    }
}

std::string candyLayerPicture(int layer, int id) {
    // The last layer has its own picture: with three per step, candy 5 gives m_shang_5 in layer 3
    // and m_zhong_5 in layers 1 and 2.
    return fmt::format("add_tu/lv1/tangdou/m_{}_{}.png", layer == kIngredientsPerStep ? "shang" : "zhong", id);
}

}  // namespace bonbon
