#pragma once

#include <array>
#include <functional>
#include <string>

// The rules of the cooking level that need no screen.
namespace bonbon {

// The five steps, in the order of play. A step's number is also the tag of its tool and of its group in the pot.
namespace CookingStep {
inline constexpr int kSyrup = 1;
inline constexpr int kNuts = 2;
inline constexpr int kPlants = 3;
inline constexpr int kChocolate = 4;
inline constexpr int kCandy = 5;
inline constexpr int kCount = 5;
}  // namespace CookingStep

// Each step offers the ingredients 1 to 9, and takes three.
inline constexpr int kIngredientKinds = 9;
inline constexpr int kIngredientsPerStep = 3;
inline constexpr int kNoIngredient = 0;

using Ingredients = std::array<int, kIngredientsPerStep>;

// Three ingredients for each step.
struct Recipe {
    std::array<Ingredients, CookingStep::kCount> rows{};

    Ingredients& of(int step) { return rows.at(step - 1); }
    const Ingredients& of(int step) const { return rows.at(step - 1); }
};

// Three different ingredients for each step. `below(n)` gives a number from 0 to n - 1.
Recipe drawOrder(const std::function<int(int)>& below);
// Whether every step's ordered ingredients are among those chosen for it, in any order.
bool meetsOrder(const Recipe& order, const Recipe& chosen);

// An ingredient as the order box shows it, and as it floats in the pot; the potions of the syrup do not float.
std::string ingredientPicture(int step, int id);
std::string floatingPicture(int step, int id);
// Layer 1, 2 or 3 of the candy jar, from the bottom.
std::string candyLayerPicture(int layer, int id);

}  // namespace bonbon
