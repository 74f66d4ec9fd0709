/*
 * Measures text for the fitting of controls. Unwrapped text is measured on a client DC of the
 * control. Wrapped text is measured in a Pango layout of its own, whose entry points are looked up
 * once at run time. When any lookup fails, a wrapped measure falls back to the unwrapped size, so
 * a caller gets a size either way.
 */
#include "platform/gui/TextMeasure.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include "platform/gui/ToolkitCall.h"

namespace platform::gui {
namespace {

// The toolkit's text layout calls.
struct LayoutCalls {
  void* (*newContext)() = nullptr;
  void* (*newLayout)(void* context) = nullptr;
  void* (*describeFont)(const char* description) = nullptr;
  void (*setFont)(void* layout, const void* font) = nullptr;
  void (*setWidth)(void* layout, int width) = nullptr;
  void (*setText)(void* layout, const char* text, int length) = nullptr;
  void (*pixelSize)(void* layout, int* width, int* height) = nullptr;
  void (*freeFont)(void* font) = nullptr;
  void (*release)(void* object) = nullptr;
  bool found = false;

  // Looked up once, on first use; the chain stops at the first name not found, which leaves found
  // false and WrappedTextSize on its fallback.
  static const LayoutCalls& Get() {
    static const LayoutCalls calls = [] {
      LayoutCalls toolkit;
      toolkit.found = LookUpToolkit("gdk_pango_context_get", toolkit.newContext) &&
                      LookUpToolkit("pango_layout_new", toolkit.newLayout) &&
                      LookUpToolkit("pango_font_description_from_string", toolkit.describeFont) &&
                      LookUpToolkit("pango_layout_set_font_description", toolkit.setFont) &&
                      LookUpToolkit("pango_layout_set_width", toolkit.setWidth) &&
                      LookUpToolkit("pango_layout_set_text", toolkit.setText) &&
                      LookUpToolkit("pango_layout_get_pixel_size", toolkit.pixelSize) &&
                      LookUpToolkit("pango_font_description_free", toolkit.freeFont) &&
                      LookUpToolkit("g_object_unref", toolkit.release);
      return toolkit;
    }();
    return calls;
  }
};

// The toolkit's units of a pixel in a layout's width.
constexpr int kLayoutUnitsPerPixel = 1024;

}  // namespace

wxSize TextSize(const wxWindow& control, const wxString& text, const wxFont& font) {
  // wxClientDC takes a non-const window; the DC only measures, with the font set on the DC rather
  // than on the control.
  wxClientDC dc(const_cast<wxWindow*>(&control));
  dc.SetFont(font);
  return dc.GetMultiLineTextExtent(text);
}

// The extent's height is the font's line height, so one letter is enough.
int LineHeight(const wxWindow& control, const wxFont& font) { return TextSize(control, wxS("H"), font).y; }

wxSize WrappedTextSize(const wxWindow& control, const wxString& text, const wxFont& font, int width) {
  const LayoutCalls& calls = LayoutCalls::Get();
  if (!calls.found) return TextSize(control, text, font);
  // A layout wraps between words by default, as a label does.
  void* context = calls.newContext();
  void* layout = calls.newLayout(context);
  void* description = calls.describeFont(font.GetNativeFontInfoDesc().utf8_str());
  calls.setFont(layout, description);
  // Pango takes widths in its units of 1/1024 pixel: a label 100 pixels wide is 102400.
  calls.setWidth(layout, width * kLayoutUnitsPerPixel);
  const wxScopedCharBuffer utf8 = text.utf8_str();
  // The length is in UTF-8 bytes, not characters: each kana or kanji takes three.
  calls.setText(layout, utf8.data(), static_cast<int>(utf8.length()));
  wxSize size;
  calls.pixelSize(layout, &size.x, &size.y);
  // Frees the description and releases the layout and context made above, only once the size has
  // been read.
  calls.freeFont(description);
  calls.release(layout);
  calls.release(context);
  return size;
}

}  // namespace platform::gui
