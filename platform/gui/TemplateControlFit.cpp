/*
 * Helps controls keep to the sizes their dialog template gives them. UseTemplatePadding attaches
 * CSS providers that drop the toolkit's minimum sizes and most padding. RoomBesidesText measures
 * what a control's best size needs beyond its text. FittingFont shrinks the font by whole points
 * until the text plus that room, passed as `besides`, fits the control. Toolkit style calls are
 * looked up once per process; without them the padding step does nothing.
 */
#include "platform/gui/TemplateControlFit.h"

#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/TextMeasure.h"
#include "platform/gui/ToolkitCall.h"

namespace platform::gui {
namespace {

// The toolkit's style calls.
struct StyleCalls {
  void* (*newProvider)() = nullptr;
  int (*loadProvider)(void* provider, const char* css, long length, void** error) = nullptr;
  void* (*styleOf)(void* widget) = nullptr;
  void (*addProvider)(void* style, void* provider, unsigned priority) = nullptr;
  bool found = false;

  static const StyleCalls& Get() {
    static const StyleCalls calls = [] {
      StyleCalls toolkit;
      // found is true only when all four lookups succeed; && stops at the first failure, so later
      // pointers may stay null.
      toolkit.found = LookUpToolkit("gtk_css_provider_new", toolkit.newProvider) &&
                      LookUpToolkit("gtk_css_provider_load_from_data", toolkit.loadProvider) &&
                      LookUpToolkit("gtk_widget_get_style_context", toolkit.styleOf) &&
                      LookUpToolkit("gtk_style_context_add_provider", toolkit.addProvider);
      return toolkit;
    }();
    return calls;
  }
};

// Above the application's own styles (wx's per-widget ones), below the user's.
constexpr unsigned kPriority = 601;

// A style provider for `css`, made once for the process; null without the toolkit.
void* Provider(const char* css) {
  const StyleCalls& calls = StyleCalls::Get();
  if (!calls.found) return nullptr;
  void* provider = calls.newProvider();
  // A length of -1 means the CSS is NUL-terminated; a parse error is not reported, since no error
  // pointer is passed.
  calls.loadProvider(provider, css, -1, nullptr);
  return provider;
}

void Apply(wxWindow& control, void* provider) {
  const StyleCalls& calls = StyleCalls::Get();
  if (provider && control.GetHandle())
    calls.addProvider(calls.styleOf(control.GetHandle()), provider, kPriority);
}

// The smallest size that a text is drawn in to fit its control: kanji blur below it.
constexpr double kSmallestPoints = 9;

// The size of `control`'s text in `font`.
wxSize OwnTextSize(const wxWindow& control, const wxFont& font) {
  return TextSize(control, control.GetLabel(), font);
}

}  // namespace

void UseTemplatePadding(wxWindow& control, ControlKind kind) {
  // Each provider is created once by these static initialisers and shared by every control it is
  // applied to.
  static void* const textButton = Provider("* { min-height: 0; min-width: 0; padding: 0 4px; }");
  static void* const imageButton = Provider("* { min-height: 0; min-width: 0; padding: 0; }");
  static void* const edit = Provider("* { min-height: 0; padding: 0 4px; }");
  if (kind == ControlKind::PushButton || kind == ControlKind::DefPushButton) {
    // A push button with an empty label counts as an image button and gets no horizontal padding.
    Apply(control, control.GetLabel().empty() ? imageButton : textButton);
  }
  const auto* text = dynamic_cast<const wxTextCtrl*>(&control);
  // Only single-line text controls get the edit style; multi-line edits keep the toolkit's own.
  if (kind == ControlKind::Edit && text && !text->IsMultiLine()) Apply(control, edit);
}

wxSize RoomBesidesText(const wxWindow& control) {
  const wxSize best = control.GetBestSize();
  const wxSize text = OwnTextSize(control, control.GetFont());
  // Clamped at zero, so a best size smaller than the measured text gives no negative room.
  return wxSize(std::max(0, best.x - text.x), std::max(0, best.y - text.y));
}

wxFont FittingFont(const wxWindow& control, const wxFont& font, const wxSize& besides, bool wraps) {
  const wxSize room = control.GetSize();
  const bool oneLine = room.y < 2 * LineHeight(control, font);
  wxFont fitting(font);
  if (control.GetLabel().empty() || (!oneLine && !wraps)) return fitting;
  const auto needed = [&] {
    return (oneLine ? OwnTextSize(control, fitting)
                    : WrappedTextSize(control, control.GetLabel(), fitting, room.x - besides.x)) +
           besides;
  };
  // Whole points: the toolkit draws no other sizes.
  const double smallest = std::min(font.GetFractionalPointSize(), kSmallestPoints);
  // smallest is min(font, 9 pt), so a font already at or below 9 points is never shrunk.
  while (fitting.GetFractionalPointSize() > smallest) {
    const wxSize size = needed();
    if (size.x <= room.x && size.y <= room.y) break;
    // Example: 11.5 pt becomes 11, then 10, then 9 (ceil, minus one). The loop stops there even if
    // the text still does not fit.
    fitting.SetFractionalPointSize(std::max(smallest, std::ceil(fitting.GetFractionalPointSize()) - 1));
  }
  // The result may still overflow when even the smallest size was too large.
  return fitting;
}

}  // namespace platform::gui
