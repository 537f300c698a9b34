#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/ListIconView.h"

// Plays the make-up level by touch. Tools go by their names on the bar.
namespace bonbon::makeup {

// Sits through the opening story, until the tool bar can be touched.
void begin();

// The tool on the bar. If need be the bar is unfolded, and turned to its page.
Node& reachTool(std::string_view tool);
// Taps the tool, and waits for its list and for the zoom.
void openList(std::string_view tool);
// The open list's cell of that number, once it has scrolled into view.
ListIconView& waitForItem(int number);
void pick(std::string_view tool, int number);

// Pulls the brush out of the bar and takes its tip along the points, which are in fractions of the layer it paints.
void stroke(std::string_view brush, std::initializer_list<Vec2> points);
// To and fro over the whole layer.
void paintAll(std::string_view brush);

}  // namespace bonbon::makeup
