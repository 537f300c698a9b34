#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ItemLocks.h"

namespace bonbon {

struct GAMEJIESUO_TYPE {
    std::string name;
    int num = 0;
    bool open = false;
    int offer = 0;  // handed to the badge

    // The setting that says whether it is open.
    std::string savedKey() const { return name + std::to_string(num); }
};

// The padlock on an item that has yet to be earned.
class GameJieSuoLockView : public LockBadgeView {
public:
    void addLockPng(int offer);
};

// Locks items until a saved setting marks them open, and shows a tip when one is used. This game lists no such item.
class GameJieSuoManager : public Singleton<GameJieSuoManager> {
public:
    void initLock() {}
    std::vector<GAMEJIESUO_TYPE> getLockList() const { return lockList; }
    void setLockList(std::vector<GAMEJIESUO_TYPE> list) { lockList = std::move(list); }
    // Opens the item for good.
    void setCurrentOpen(const std::string& name, int num);

    bool getIconIsLock(const ListIconView& cell) const { return !entryOf(ItemKey::ofCell(cell)).open; }
    bool getNodeIsLock(const Node& node) const { return !entryOf(ItemKey::ofNode(node)).open; }
    int getIconLockOffer(const ListIconView& cell) const { return entryOf(ItemKey::ofCell(cell)).offer; }
    int getNodeLockOffer(const Node& node) const { return entryOf(ItemKey::ofNode(node)).offer; }

    void addIconLock(ListIconView& cell) const;
    void addNodeLock(Node& node) const;
    void onClickIconLock(const ListIconView& cell) const;
    void onClickNodeLock(const Node& node) const;

private:
    // An item that is not listed is open.
    GAMEJIESUO_TYPE entryOf(const ItemKey& key) const;

    std::vector<GAMEJIESUO_TYPE> lockList;
};

inline GameJieSuoManager& savedLocks() {
    return GameJieSuoManager::getInstance();
}

}  // namespace bonbon
