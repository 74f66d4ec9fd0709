#include "platform/gui/testing/ToolkitText.h"

#include <wx/window.h>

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
  char* text = describe(fontOf(contextOf(control.GetHandle())));
  const std::string description = text;
  release(text);
  return description;
}

}  // namespace platform::gui::testing
