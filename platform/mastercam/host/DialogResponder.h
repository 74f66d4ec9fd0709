#pragma once
// The host's message boxes as real dialogs, for a person at the host program.

#include "platform/mastercam/MessageBox.h"

class wxWindow;

namespace platform::mastercam {

// Shows each box as a modal message dialog over `parent` and returns the
// button the person pressed (closing a Yes/No box without a choice is No).
class DialogResponder : public MessageResponder {
 public:
  explicit DialogResponder(wxWindow* parent) : parent_(parent) {}
  MessageAnswer Answer(const MessageRecord& shown) override;

 private:
  wxWindow* parent_;
};

}  // namespace platform::mastercam
