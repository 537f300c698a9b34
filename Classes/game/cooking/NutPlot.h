#pragma once

#include <string_view>

#include "GameHelper.h"

namespace bonbon {

// One planting spot of the nut step, from its pit to its ripe tree. It is only a way of looking at the spot's nodes,
// which hold all its state, so it is cheap to copy; what it starts runs on those nodes and ends with them.
class NutPlot {
public:
    explicit NutPlot(Node& spot) : spot(spot) {}

    // Leaves only the pit.
    void clear() const;
    // A bag is emptied into the pit, and a sprout comes up and asks for water.
    void sow(int seedId) const;
    // The can comes, and the sprout grows into a tree with that seed's nuts.
    void water(int seedId) const;
    void pickFruit() const;

    Node& pit() const { return part("keng"); }
    // What there is to tap, or null while it is not ready or once it has been used.
    Node* thirstyIcon() const;
    Node* ripeFruit() const;

private:
    void sprout(int seedId) const;
    void growTree(int seedId) const;

    Node& part(std::string_view name) const { return childOf(spot, name); }
    Sprite& seedling() const { return childOf<Sprite>(spot, "zhongzi_state"); }
    Node& waterIcon() const { return part("queshui_icon"); }
    Node& fruits() const { return part("jianguo_jieguo_root"); }

    Node& spot;
};

}  // namespace bonbon
