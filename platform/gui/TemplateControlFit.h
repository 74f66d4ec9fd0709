#pragma once
// A template control made readable in the room that its template gives it. The template sized
// its controls for the font and controls they have on Windows; here the stand-in font draws
// most texts wider and a little taller, and GTK pads buttons and edits more:
// - buttons and one-line edits take little padding and none of the theme's minimum sizes, so
//   that their text has the room;
// - a text (of a label, a button, a check box or a radio button) in a control with room for
//   fewer than two of its lines that still does not fit is drawn in a smaller size of its font,
//   in whole points (the toolkit draws no other sizes), never below 9 points, where kanji
//   would blur: a text that does not fit even there is drawn at 9 points (or at its own size,
//   when that is smaller). A label with room for more lines wraps instead, and is drawn
//   smaller in the same way when its wrapped text is taller than the label.
// The controls that do so (FittedText.h) fit their text anew when the program gives them
// another text or font.

#include <wx/font.h>

class wxWindow;

namespace platform::gui {

enum class ControlKind;

// The padding of `kind` on `control`, which the template made.
void UseTemplatePadding(wxWindow& control, ControlKind kind);

// What `control` needs besides its text (padding, a check box's box); measured once the
// toolkit has taken its font and text, as on creation (it takes a new font into its sizes only
// later).
wxSize RoomBesidesText(const wxWindow& control);

// The largest size of `font` in which `control`'s text and `besides` fit the control's size:
// on one line per line of the text when the control has room for fewer than two lines, else
// wrapped at its width when the control `wraps` its text (a label); the smallest size tried
// when none does, `font` itself for the text of any other control with room for more lines.
wxFont FittingFont(const wxWindow& control, const wxFont& font, const wxSize& besides, bool wraps);

}  // namespace platform::gui
