#pragma once

#include <vector>

#include "Records.h"
#include "core/Singleton.h"

namespace bonbon {

struct COLLECT_TYPE {
    int id = 0;
    bool collected = false;
};

// The twelve picture cards, and which of them have been won.
class CollectionManager : public engine::Singleton<CollectionManager> {
public:
    static constexpr int kCardCount = 12;

    CollectionManager() { initCollect(); }

    void initCollect() { cards = numberedRecords<COLLECT_TYPE>(kCardCount); }
    // Called whenever a tool or an item is used. No deed in this game wins a card.
    void openCollect() {}
    COLLECT_TYPE getCollect(int id) const { return recordOrBlank(cards, id); }

private:
    friend class LocalManager;

    std::vector<COLLECT_TYPE> cards;
};

inline CollectionManager& collection() {
    return CollectionManager::getInstance();
}

}  // namespace bonbon
