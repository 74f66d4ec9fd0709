/*
 * Binds XInput to wx's X display, with or without processing this process's events after each
 * call.
 */
#include "platform/gui/testing/XTestInput.h"

#include <wx/utils.h>

#include "platform/gui/testing/GuiTest.h"

namespace platform::gui::testing {

XTestInput::XTestInput() : XInput(wxGetX11Display(), [] { ProcessEvents(); }) {}

platform::testing::XInput SendOnlyInput() { return platform::testing::XInput(wxGetX11Display()); }

}  // namespace platform::gui::testing
