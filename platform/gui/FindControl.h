#pragma once
// Looking up a control of a window built from our own template.

#include <wx/window.h>

#include <typeinfo>

#include "platform/gui/GuiApi.h"

namespace platform::gui {

// Stops the program with a message naming the control, the kind asked for and the window.
// Kept out of line, so that the lookup stays small at every caller.
[[noreturn]] PLATFORM_GUI_API void MissingControl(const wxWindow& parent, int id, const std::type_info& kind);

// The control `id` of `parent` as a T. A template without that control, or with one of another
// kind, is a programming error: it stops with a clear message in every build, never a null
// pointer for the caller to trip on later.
template <class T>
T& FindControl(const wxWindow& parent, int id) {
  T* control = dynamic_cast<T*>(parent.FindWindow(id));
  if (control == nullptr) MissingControl(parent, id, typeid(T));
  return *control;
}

}  // namespace platform::gui
