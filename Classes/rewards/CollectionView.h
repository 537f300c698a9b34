#pragma once

#include "BaseView.h"

namespace bonbon {

// The album of the twelve cards. A tap enlarges a collected card, and the next one puts it back.
class CollectionView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    std::vector<Node*> collectedCards() const;
    void enlarge(Node& card);
    void putBack(Node& card, Node& enlarged);
};

// Presents a card that has just been won, and lets it fly off to the buttons in the corner.
class CollectCardView : public BaseView {
public:
    void addCollectCard(int id);

private:
    void onRun() override;
    void flyAway();
};

}  // namespace bonbon
