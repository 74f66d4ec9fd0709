#pragma once
// A top-level window's placement, in the form the placement text stores: show state, the
// minimised and maximised positions, and the normal (restored) rectangle.
//
// On wx/GTK: the show command reads 2 (minimised) for an iconized window, 3 (maximised) for a
// maximised one, 1 (normal) otherwise; flags read 0; the minimised and maximised positions
// have no meaning under an X window manager and read -1,-1; the normal rectangle is the
// window's rectangle in screen pixels (frame included), or, while maximised or iconized, the
// last rectangle it had in the normal state. Setting a placement places the window at the
// normal rectangle, fitted on the screen as it is now (ScreenRoom.h: a placement stored on a
// larger screen opens within this one), and then maximises or iconizes it as the show command
// says; it does not show a hidden window. The virtual screen is the union of all displays.

#include <cstdint>

#include <wx/gdicmn.h>

#include "platform/gui/GuiApi.h"

class wxTopLevelWindow;

namespace platform::gui {

struct PlacementPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const PlacementPoint&) const = default;
};

struct PlacementRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const PlacementRect&) const = default;
};

// The placement record, field for field as the stored text holds it (44 bytes).
struct WindowPlacement {
  std::uint32_t length = 0;
  std::uint32_t flags = 0;
  std::uint32_t showCmd = 0;
  PlacementPoint ptMinPosition;
  PlacementPoint ptMaxPosition;
  PlacementRect rcNormalPosition;
  bool operator==(const WindowPlacement&) const = default;
};
static_assert(sizeof(WindowPlacement) == 44);

// Show commands.
inline constexpr std::uint32_t kShowHide = 0;
inline constexpr std::uint32_t kShowNormal = 1;
inline constexpr std::uint32_t kShowMinimized = 2;
inline constexpr std::uint32_t kShowMaximized = 3;
inline constexpr std::uint32_t kShowMinimize = 6;
inline constexpr std::uint32_t kShowMinNoActive = 7;
// Placement flags.
inline constexpr std::uint32_t kPlacementSetMinPosition = 1;
inline constexpr std::uint32_t kPlacementRestoreToMaximized = 2;

// Fills `placement` for `window`; `normalRect` is the window's last normal rectangle, used
// while it is maximised or iconized. False (and nothing filled) when the window has no native
// window or `placement.length` is not the record's size.
PLATFORM_GUI_API bool GetTopLevelPlacement(const wxTopLevelWindow& window, const wxRect& normalRect,
                                           WindowPlacement& placement);

// Applies `placement` to `window` and returns the normal rectangle now in force in
// `normalRect`. False (nothing changed) on the same conditions as GetTopLevelPlacement.
PLATFORM_GUI_API bool SetTopLevelPlacement(wxTopLevelWindow& window, const WindowPlacement& placement,
                                           wxRect& normalRect);

// Width and height of the union of all displays, in pixels.
PLATFORM_GUI_API wxSize VirtualScreenSize();

}  // namespace platform::gui
