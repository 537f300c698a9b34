#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "input/Layer.h"

namespace bonbon::desktop {

// A layout over the game that takes the touches on itself and has a button named "close".
class Closable : public Layer {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Node& getLayout() const { return *layout; }

protected:
    // Ahead of every listener of the game.
    static constexpr int kBannerPriority = -1000;
    static constexpr int kPagePriority = kBannerPriority - 1;

    using Layer::Layer;

    Node& loadLayout(const std::string& file, Vec2 centre, float scale);
    virtual void close() = 0;

private:
    Handle<Node> layout;
};

// Fills the window as another app's page would. The game stands still behind it until the button or Escape closes it.
class Page : public Closable {
public:
    static Page& open(const std::string& file, std::function<void()> onClosed = {});

    Page(std::string file, std::function<void()> onClosed);

    void onKeyReleased() override { close(); }
    void close() override;

private:
    void init() override;
    void holdStill(Node& node);
    void leave();

    std::string file;
    std::function<void()> onClosed;
    std::vector<Handle<Node>> held;
    bool closing = false;
};

}  // namespace bonbon::desktop
