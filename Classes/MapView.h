#pragma once

#include "BaseView.h"

namespace bonbon {

// The map of the island. A tap on one of its five buildings, or on its signboard, opens that building's level.
class MapView : public BaseView {
public:
    static MapView& create() { return make<MapView>(); }

    // Zooms towards a building or a signboard, and then opens its level.
    void onSeleteScene(Node& chosen);
    static void node_jumpForever(Node& node);

    // ---- A figure "ren" that walks over the numbered stops of a trail "shu". A map without one ignores both calls.

    // Stands the figure on the stop of the room visited last.
    void enterMap();
    // Walks it from a stop, 0 for that room's, back along the trail for as far as the stops go.
    void moveNode(int stop);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void addSyrup();
    void startBobbing();
    void standAvatarOn(int room);
    void update(float seconds) override;

    Node* findWalker() const;

    int lastRoom = 0;
    int walkStop = 0;
    bool touchEnabled = true;
};

}  // namespace bonbon
