#pragma once
// Dialog units: the one rule by which the places and sizes of a template become pixels.
//
// A dialog unit is a quarter of the template font's average letter width across and an eighth
// of its line height down, with the metrics that the template's named font has on Windows,
// not those of the font that stands in for it here (whose letters are wider and
// would make every dialog a quarter larger). The templates name gothic faces of the Japanese
// system ("MS UI Gothic", "MS Shell Dlg", which stands for it there, "MS Gothic"): their line
// is one em high and their Latin letters average half an em. At the resolution that text is
// drawn at, the em is points * dpi / 72 pixels, rounded; 12 points at 96 dpi give 8 x 16
// pixels, so a unit is 2 pixels each way.
//
// A window built from a template keeps its units (as a dialog keeps the units of its template
// font when its font changes later); a control is placed with those of the nearest window
// above it that has them, else with those of its top-level window's font.

#include "platform/gui/GuiApi.h"

#include <wx/gdicmn.h>

class wxWindow;

namespace platform::gui {

// Average letter width and line height in pixels of a template font of `pointSize` points
// drawn at `dotsPerInch`.
PLATFORM_GUI_API wxSize TemplateBaseUnits(double pointSize, double dotsPerInch);

// The resolution at which the toolkit draws text (96 unless the desktop sets another).
PLATFORM_GUI_API double TextDotsPerInch();

// Gives `window` the units of a template font of `pointSize` points.
PLATFORM_GUI_API void SetTemplateUnits(wxWindow& window, int pointSize);

// The units that places on `window` are measured in.
PLATFORM_GUI_API wxSize DialogBaseUnits(const wxWindow& window);

// A place and size on `window` in dialog units, in pixels.
PLATFORM_GUI_API wxRect DialogUnitsToPixels(const wxWindow& window, int x, int y, int width, int height);
PLATFORM_GUI_API wxSize DialogUnitsToPixels(const wxWindow& window, const wxSize& size);

}  // namespace platform::gui
