/*
 * SpinBuddy.cpp implements the spin control with the edit as the source of truth. AttachTo splits
 * the edit's rectangle between the edit and the arrows and hooks the edit's keys. Arrow clicks and
 * the up and down keys all go through Step, which reads the edit's current text and passes the
 * result to SetPos. SetPos clamps the stored position and rewrites the edit.
 */
#include "browser/gui/SpinBuddy.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "platform/text/CNumbers.h"

namespace browser {

std::string FormatThousands(int value) {
  // The magnitude is taken as long long so that INT_MIN negates without overflow. A comma goes
  // before each digit with a multiple of three digits after it: for 1234567 that is before index 1
  // and index 4, giving "1,234,567".
  const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string grouped = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

SpinBuddy::SpinBuddy(wxWindow* parent, wxWindowID id, const wxPoint& place, const wxSize& size)
    : wxWindow(parent, id, place, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &SpinBuddy::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &SpinBuddy::OnLeftDown, this);
  // A quick second click is a click too.
  Bind(wxEVT_LEFT_DCLICK, &SpinBuddy::OnLeftDown, this);
}

void SpinBuddy::AttachTo(wxTextCtrl& edit) {
  buddy = &edit;
  const wxRect box = edit.GetRect();
  // The arrows keep their own width but take at most half the edit. A 100-pixel edit with a
  // 16-pixel control becomes 84 pixels of edit, with the arrows placed at x + 84.
  const int width = std::min(GetSize().x, box.width / 2);
  edit.SetSize(box.x, box.y, box.width - width, box.height);
  SetSize(box.x + box.width - width, box.y, width, box.height);
  // Keys other than up and down are skipped on, so typing in the edit still works.
  edit.Bind(wxEVT_KEY_DOWN, &SpinBuddy::OnBuddyKeyDown, this);
}

void SpinBuddy::SetRange(int low, int high) {
  minimum = std::min(low, high);
  maximum = std::max(low, high);
  // The bounds may be given in either order, and a position already set is pulled into the new
  // range.
  position = std::clamp(position, minimum, maximum);
}

void SpinBuddy::SetPos(int value) {
  position = std::clamp(value, minimum, maximum);
  if (buddy) buddy->ChangeValue(wxString::FromUTF8(FormatThousands(value)));
}

// The step starts from the edit's number (separators ignored) when it holds
// one, else from the control's own position.
void SpinBuddy::Step(int direction) {
  long long from = position;
  if (buddy) {
    std::string text = buddy->GetValue().utf8_string();
    std::erase(text, ',');
    std::size_t end = 0;
    const int typed = platform::text::Strtol(text, end);
    // The typed number is used only when the parse consumes the whole comma-free text. Empty text
    // or text like "12a" leaves the step starting from the stored position, and "1,000" becomes
    // "1000", so an up step gives 1001.
    if (end != 0 && end == text.size()) from = typed;
  }
  // The addition is done in long long so that a typed INT_MAX plus one cannot overflow before the
  // clamp.
  SetPos(static_cast<int>(std::clamp<long long>(from + direction, minimum, maximum)));
}

void SpinBuddy::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const int half = size.y / 2;
  wxRendererNative& renderer = wxRendererNative::Get();
  dc.SetBackground(GetParent()->GetBackgroundColour());
  dc.Clear();
  renderer.DrawPushButton(this, dc, wxRect(0, 0, size.x, half));
  // The lower button gets the remaining height, so an odd height gives it the extra pixel.
  renderer.DrawPushButton(this, dc, wxRect(0, half, size.x, size.y - half));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  const int cx = size.x / 2;
  // For a 16×22 control, half is 11 and arm is min(4, 3) = 3. Arms are never smaller than 2.
  const int arm = std::max(2, std::min(size.x / 4, half / 3));
  const wxPoint up[] = {
      {cx - arm, half / 2 + arm / 2}, {cx + arm, half / 2 + arm / 2}, {cx, half / 2 - arm / 2}};
  const int low = half + (size.y - half) / 2;
  const wxPoint down[] = {{cx - arm, low - arm / 2}, {cx + arm, low - arm / 2}, {cx, low + arm / 2}};
  dc.DrawPolygon(3, up);
  dc.DrawPolygon(3, down);
}

void SpinBuddy::OnLeftDown(wxMouseEvent& event) {
  // A click above the vertical middle steps up; a click on or below it steps down.
  Step(event.GetPosition().y < GetClientSize().y / 2 ? +1 : -1);
}

void SpinBuddy::OnBuddyKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_UP) {
    Step(+1);
  } else if (event.GetKeyCode() == WXK_DOWN) {
    Step(-1);
  } else {
    event.Skip();
  }
}

}  // namespace browser
