/*
 * Asks GTK directly, through entry points looked up by name, which font it uses and how much
 * height it needs for a control, so that tests check what the toolkit itself draws.
 */
#include "platform/gui/testing/ToolkitText.h"

#include <wx/stattext.h>

#include "platform/gui/ToolkitCall.h"

namespace platform::gui::testing {

std::string ToolkitFont(wxWindow& control) {
  void* (*contextOf)(void* widget) = nullptr;
  void* (*fontOf)(void* context) = nullptr;
  char* (*describe)(void* font) = nullptr;
  void (*release)(void* memory) = nullptr;
  if (!LookUpToolkit("gtk_widget_get_pango_context", contextOf) ||
      !LookUpToolkit("pango_context_get_font_description", fontOf) ||
      !LookUpToolkit("pango_font_description_to_string", describe) || !LookUpToolkit("g_free", release))
    return {};
  // Pango allocates the description string; it is copied into the result before g_free releases
  // it.
  char* text = describe(fontOf(contextOf(control.GetHandle())));
  const std::string description = text;
  release(text);
  return description;
}

int WrappedTextHeight(wxStaticText& label) {
  void (*heightForWidth)(void* widget, int width, int* minimum, int* natural) = nullptr;
  if (!LookUpToolkit("gtk_widget_get_preferred_height_for_width", heightForWidth)) return 0;
  int minimum = 0;
  int natural = 0;
  // Asks for the height at the label's current width; only the natural height is returned, and the
  // minimum is not used.
  heightForWidth(label.GetHandle(), label.GetSize().x, &minimum, &natural);
  return natural;
}

}  // namespace platform::gui::testing
