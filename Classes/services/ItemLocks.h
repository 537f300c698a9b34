#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BaseView.h"

// What the two kinds of lock do alike. A table of locks is a list of rows that start with an item's name and number.
namespace bonbon {

class ListIconView;

// What the locks know an item by.
struct ItemKey {
    std::string name;
    int num = 0;

    static ItemKey ofCell(const ListIconView& cell);
    static ItemKey ofNode(const Node& node) { return {node.getName(), node.getTag()}; }

    template <class Row>
    bool matches(const Row& row) const {
        return row.name == name && row.num == num;
    }
};

// The first row for an item decides.
template <class Row>
const Row* findLock(const std::vector<Row>& locks, const ItemKey& key) {
    const auto row = std::ranges::find_if(locks, [&](const Row& each) { return key.matches(each); });
    return row == locks.end() ? nullptr : &*row;
}

// A badge on a locked item.
class LockBadgeView : public BaseView {
public:
    // An item wears only one badge of a kind, so this one must have its name by now.
    void pinOnCell(Node& cell) { pinOn(cell, 0.4f); }
    void pinOnTool(Node& tool) { pinOn(tool, 0.2f); }

private:
    void pinOn(Node& item, float heightFraction);
};

}  // namespace bonbon
