#pragma once
// A dialog's pre-translation: every event meant for the dialog or one of its
// windows (a popup menu it shows included) is shown to a function of the
// dialog before any handler of the window sees it, once: a mouse event that
// the toolkit hands on to the parent windows of the one under the mouse is
// not shown again.

#include <wx/event.h>
#include <wx/eventfilter.h>

#include <functional>

class wxWindow;

namespace browser {

// Active from construction to destruction; user-interface thread only.
class PreTranslateFilter : public wxEventFilter {
 public:
  // `preTranslate` returns true to consume the event.
  PreTranslateFilter(wxWindow& dialog, std::function<bool(wxEvent&)> preTranslate);
  ~PreTranslateFilter() override;
  PreTranslateFilter(const PreTranslateFilter&) = delete;
  PreTranslateFilter& operator=(const PreTranslateFilter&) = delete;

  // From wxEventFilter
  int FilterEvent(wxEvent& event) override;

 private:
  bool IsForDialog(const wxEvent& event) const;
  bool IsRepeatedMouseEvent(const wxEvent& event);

  wxWindow& dialog;
  std::function<bool(wxEvent&)> preTranslate;
  // The last mouse event shown: its type and time (ms).
  wxEventType lastMouseType = wxEVT_NULL;
  long lastMouseTime = 0;
};

}  // namespace browser
