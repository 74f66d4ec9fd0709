#pragma once
// The sound that goes with a message: the error or the information beep.

#include <functional>

namespace lumo::os {

enum class BeepSound { Error, Information };

// Rings the display's bell (X has one bell for every kind of message). While
// an observer is set (tests), it hears the beep instead.
void MessageBeep(BeepSound sound);

// Sets the process-wide observer; an empty function puts the bell back.
void SetMessageBeepObserver(std::function<void(BeepSound)> observer);

}  // namespace lumo::os
