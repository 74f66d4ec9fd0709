#pragma once
// The up-down control of the options pages, bound to the edit before it as
// the common control does it: its two arrows sit at the edit's right end, a
// click on an arrow or the up and down keys in the edit step it, a step
// starts from the number in the edit, and every position change writes the
// position into the edit with thousands separators (10000 shows as 10,000).

#include <wx/window.h>

#include <string>

class wxKeyEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxTextCtrl;

namespace browser {

// "%d" with a comma between each group of three digits.
std::string FormatThousands(int value);

class SpinBuddy : public wxWindow {
 public:
  // Position and size in pixels; attach it to its edit before use.
  SpinBuddy(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  // Takes the right end of `edit`, which gives up that width.
  void AttachTo(wxTextCtrl& edit);
  void SetRange(int minimum, int maximum);
  // Writes `position` into the edit as it stands; the control's own position
  // stays within the range.
  void SetPos(int position);
  int GetPos() const { return position; }

 private:
  void Step(int direction);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnBuddyKeyDown(wxKeyEvent& event);

  wxTextCtrl* buddy = nullptr;
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

}  // namespace browser
