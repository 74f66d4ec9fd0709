/*
 * Converts dialog units to pixels. TemplateBaseUnits turns a point size and a text resolution into
 * base units of half an em across and one em down. SetTemplateUnits stores these on a window in
 * its single client-object slot, replacing any object already there. DialogBaseUnits finds them
 * again for any descendant by walking up to the top-level window. DialogUnitsToPixels scales x by
 * units.x/4 and y by units.y/8.
 */
#include "platform/gui/DialogUnits.h"

#include <wx/clntdata.h>
#include <wx/window.h>

#include <cmath>

#include "platform/gui/ToolkitCall.h"

namespace platform::gui {
namespace {

constexpr double kDefaultDotsPerInch = 96;

// The units that a window built from a template carries.
class TemplateUnits : public wxClientData {
 public:
  explicit TemplateUnits(wxSize units) : units(units) {}
  wxSize units;
};

// value * numerator / denominator, rounded half away from zero.
int RoundedScale(int value, int numerator, int denominator) {
  // Working in double keeps the product from overflowing int; lround takes -10.5 to -11 and 10.5
  // to 11.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

wxSize TemplateBaseUnits(double pointSize, double dotsPerInch) {
  const long em = std::lround(pointSize * dotsPerInch / 72);
  // 10 pt at 96 dpi: an em of lround(13.33) = 13, and a width of lround(6.5) = 7.
  return wxSize(static_cast<int>(std::lround(em / 2.0)), static_cast<int>(em));
}

double TextDotsPerInch() {
  // Pango draws text at the font resolution of the toolkit's screen.
  void* (*screen)() = nullptr;
  double (*resolution)(void* screen) = nullptr;
  // The GDK functions are looked up at run time; if either is absent, if there is no default
  // screen, or if the resolution is unset (GDK gives -1), 96 is used.
  const bool found = LookUpToolkit("gdk_screen_get_default", screen) &&
                     LookUpToolkit("gdk_screen_get_resolution", resolution);
  void* display = found ? screen() : nullptr;
  const double dotsPerInch = display ? resolution(display) : -1;
  return dotsPerInch > 0 ? dotsPerInch : kDefaultDotsPerInch;
}

void SetTemplateUnits(wxWindow& window, int pointSize) {
  window.SetClientObject(new TemplateUnits(TemplateBaseUnits(pointSize, TextDotsPerInch())));
}

wxSize DialogBaseUnits(const wxWindow& window) {
  // The walk stops at a top-level window, so a separate dialog never takes its owner's units.
  for (const wxWindow* w = &window; w; w = w->IsTopLevel() ? nullptr : w->GetParent()) {
    if (const auto* units = dynamic_cast<const TemplateUnits*>(w->GetClientObject())) return units->units;
  }
  const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
  // Without stored units, the top-level window's current font decides them.
  return TemplateBaseUnits((top ? top : &window)->GetFont().GetFractionalPointSize(), TextDotsPerInch());
}

wxRect DialogUnitsToPixels(const wxWindow& window, int x, int y, int width, int height) {
  const wxSize units = DialogBaseUnits(window);
  // With 6 x 12 units, x = 7 gives lround(10.5) = 11 pixels.
  return wxRect(RoundedScale(x, units.x, 4), RoundedScale(y, units.y, 8), RoundedScale(width, units.x, 4),
                RoundedScale(height, units.y, 8));
}

wxSize DialogUnitsToPixels(const wxWindow& window, const wxSize& size) {
  return DialogUnitsToPixels(window, 0, 0, size.x, size.y).GetSize();
}

}  // namespace platform::gui
