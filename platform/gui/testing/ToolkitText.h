#pragma once
// What the toolkit draws of the text of a control of this test process, asked of the toolkit
// itself rather than of wx.

#include <string>

class wxStaticText;
class wxWindow;

namespace platform::gui::testing {

// The font that the toolkit draws `control`'s text in, described as wx describes its fonts
// ("IPAPGothic 12"); empty without the toolkit.
std::string ToolkitFont(wxWindow& control);

// The height that the toolkit needs for `label`'s text wrapped at the label's width; 0 without
// the toolkit. It follows a new font or text once the toolkit has taken it (WaitFor).
int WrappedTextHeight(wxStaticText& label);

}  // namespace platform::gui::testing
