/*
 * Reads a list cell's key and centres badges across items.
 */
#include "services/ItemLocks.h"

#include "kit/ListIconView.h"

namespace bonbon {

ItemKey ItemKey::ofCell(const ListIconView& cell) {
    return {cell.getIconName(), cell.getIconNum()};
}

void LockBadgeView::pinOn(Node& item, float heightFraction) {
    // Pinning twice therefore leaves one badge, not two.
    item.removeChildByName(getName());
    item.addChild(*this).setPosition(item.getContentSize().at({0.5f, heightFraction}));
}

}  // namespace bonbon
