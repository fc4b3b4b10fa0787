// What a player can see and touch of the interface.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/object.h"

namespace kivo::Sight {

// In tree order: those that are active, not faded out, and not wholly outside the screen or a mask.
std::vector<Object*> VisibleObjects();

// By name or end of path; "A//B" is a B anywhere below an A.
std::vector<Object*> Named(std::string_view path);
// Those whose text is exactly this one come first, then those that contain it.
std::vector<Object*> WithText(std::string_view text);

// The part of the object that shows, in screen pixels.
Rect ShownRect(const Object& object);
// The same, but of a text where its lines are drawn, which may be beyond its box.
Rect DrawnRect(const Object& object);
// Whether their rectangles, turned as they are shown, cover each other: of a text those of its letters, of a thing on
// the board, which has none, the one around its sprites.
bool Overlap(const Object& a, const Object& b);
// The same, but an undistorted picture covers only where it is drawn, so that a turned hand is not taken for its box.
bool OverlapAsDrawn(const Object& a, const Object& b);
// A point at which a finger would reach the object, or the control it is a part of. Nothing when it is covered.
std::optional<Vec2> TouchPoint(const Object& object);

// Switched on and uncovered. Those of the developer tools, which a player has not, do not count.
bool IsLiveButton(const Object& object);
std::vector<Object*> LiveButtons();

std::string DescribeTree(std::string_view below = {});

}  // namespace kivo::Sight
