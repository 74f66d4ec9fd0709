#pragma once
// The room that a text needs in a font, as the toolkit lays it out on a control: on one line
// per line of the text, or wrapped at a width as a label wraps it.
//
// Measured on a device context of the control and in layouts of their own: a measure on the control itself
// (wxWindow::GetTextExtent) keeps the toolkit from taking a font given to the control later
// (it went on drawing the control in its first font when the later one was the desktop's own).

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

namespace platform::gui {

// The size of `text` in `font` on `control`, each of its lines on one line.
wxSize TextSize(const wxWindow& control, const wxString& text, const wxFont& font);

// The height of one line of text in `font` on `control`, as the toolkit measures a character's.
int LineHeight(const wxWindow& control, const wxFont& font);

// The size of `text` in `font` wrapped at `width` pixels as a label wraps it: between words,
// and between the characters of Japanese. Without the toolkit, TextSize.
wxSize WrappedTextSize(const wxWindow& control, const wxString& text, const wxFont& font, int width);

}  // namespace platform::gui
