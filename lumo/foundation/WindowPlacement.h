#pragma once
// The window-placement text: a window's placement kept as one line in the running program's
// application profile (section "WindowPlacement", one entry per dialog name), so that a dialog
// reopens where the user left it. The text is
//
//   flags(<showCmd>),showCmd(<flags>),ptMin(x,y),ptMax(x,y),rcNormal(left,right,top,bottom)
//
// with the show command and the flags swapped against their labels and the rectangle in the
// order left, right, top, bottom: profiles of installed programs hold it in this layout.
// The same source is compiled into the foundation library and into libNorq, so each reads what
// the other wrote.

#include "platform/gui/Placement.h"

#include <string>

namespace lumo::mfc {

using WindowPlacement = platform::gui::WindowPlacement;

// The profile section of every placement entry.
inline constexpr const char* kWindowPlacementSection = "WindowPlacement";

// Reads entry `key` into `placement`. Its length is set to the record's size first, whatever
// the outcome. True when all ten numbers were read; a normal rectangle that lies wholly off the
// virtual screen (the area from 0,0 to the union of the displays' width and height) is then
// moved to 0,0 keeping its size. False for a missing or empty entry or any other layout;
// `placement` then keeps its other fields.
bool ReadWindowPlacement(const std::string& key, WindowPlacement& placement);

// Stores `placement` as entry `key`; returns the profile write's result.
bool WriteWindowPlacement(const std::string& key, const WindowPlacement& placement);

}  // namespace lumo::mfc
