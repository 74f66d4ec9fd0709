#pragma once
// What the toolkit draws of the text of a control of this test process, asked of the toolkit
// itself rather than of wx.

#include <string>

class wxWindow;

namespace platform::gui::testing {

// The font that the toolkit draws `control`'s text in, described as wx describes its fonts
// ("IPAPGothic 12"); empty without the toolkit.
std::string ToolkitFont(wxWindow& control);

}  // namespace platform::gui::testing
