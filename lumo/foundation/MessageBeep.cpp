/*
 * Sends message beeps to a process-wide observer while one is set and otherwise to wxBell; the
 * observer lives in a function-local static.
 */
#include "lumo/foundation/MessageBeep.h"

#include <wx/utils.h>

#include <utility>

namespace lumo::os {
namespace {

std::function<void(BeepSound)>& Observer() {
  static std::function<void(BeepSound)> observer;
  return observer;
}

}  // namespace

void MessageBeep(BeepSound sound) {
  if (Observer()) {
    Observer()(sound);
    return;
  }
  wxBell();
}

void SetMessageBeepObserver(std::function<void(BeepSound)> observer) { Observer() = std::move(observer); }

}  // namespace lumo::os
