#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scene/Node.h"

// What is on the screen. None of the nodes may be kept past the next step.
namespace monkey {

using namespace engine;
using Nodes = std::vector<Node*>;

const std::string& classOf(const Node& node);
Vec2 middleOf(const Node& node);
// For a person to read.
std::string describe(const Nodes& nodes);

// The node and all below it, shown or not.
Nodes allUnder(Node& root);
// Those that show, and whose middle is inside the window.
Nodes shownUnder(Node& root);
// The nodes of the running scene that show and listen to touches.
Nodes shownViews();

// Keeps the nodes that have that name, class or picture. "name/" stands for the children of a node of that name.
Nodes called(Nodes nodes, std::string_view what);

}  // namespace monkey
