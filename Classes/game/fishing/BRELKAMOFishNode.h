#pragma once

#include "Game.h"

namespace bonbon {

// One swimmer of the lagoon, or the struggling copy of one that has been hooked. Its tag is its number.
class BRELKAMOFishNode : public Node {
public:
    static constexpr int kKinds = 8;
    static constexpr const char* kStruggling = "zhengzha_fish";

    static bool isDangerous(int number) { return number % 4 == 0; }
    bool isDangerous() const { return isDangerous(getTag()); }

    // Rises into view, heading left or right.
    void create_fish(int number);
    void create_zhengzha_fish(int number);
    // Sinks out of sight and goes.
    void hide_fish();

    // One frame's way. All but the dangerous turn round at the window's edge.
    void swim();
    // Stops it where it is, to wait for the hook.
    void take();

    bool isSwimming() const { return getName() == kSwimming; }
    bool isCatchable() const { return catchable; }
    bool headsRight() const { return direction == Direction::Right; }

private:
    enum class Direction { None, Left, Right };

    static constexpr const char* kSwimming = "fish";
    static constexpr const char* kTaken = "fish_diao";

    Node& addPicture(const std::string& file);
    Node& picture() const;
    void head(Direction way);

    Direction direction = Direction::None;
    bool catchable = false;
};

}  // namespace bonbon
