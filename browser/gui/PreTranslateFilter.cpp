#include "browser/gui/PreTranslateFilter.h"

#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace browser {

PreTranslateFilter::PreTranslateFilter(wxWindow& dialog, std::function<bool(wxEvent&)> preTranslate)
    : dialog(dialog), preTranslate(std::move(preTranslate)) {
  wxEvtHandler::AddFilter(this);
}

PreTranslateFilter::~PreTranslateFilter() { wxEvtHandler::RemoveFilter(this); }

int PreTranslateFilter::FilterEvent(wxEvent& event) {
  if (!IsForDialog(event) || IsRepeatedMouseEvent(event)) return Event_Skip;
  return preTranslate(event) ? Event_Processed : Event_Skip;
}

bool PreTranslateFilter::IsForDialog(const wxEvent& event) const {
  wxObject* object = event.GetEventObject();
  // Not wxDynamicCast: it static_casts first, undefined for an object of another class.
  wxWindow* window = dynamic_cast<wxWindow*>(object);
  if (!window) {
    if (const auto* menu = dynamic_cast<const wxMenu*>(object)) window = menu->GetWindow();
  }
  return window && wxGetTopLevelParent(window) == &dialog;
}

// The toolkit hands a mouse event that the window under the mouse leaves
// alone on to its parents as new events of the same type and time (with
// positions still relative to the first window).
bool PreTranslateFilter::IsRepeatedMouseEvent(const wxEvent& event) {
  if (!dynamic_cast<const wxMouseEvent*>(&event)) return false;
  const bool repeated = event.GetEventType() == lastMouseType && event.GetTimestamp() == lastMouseTime;
  lastMouseType = event.GetEventType();
  lastMouseTime = event.GetTimestamp();
  return repeated;
}

}  // namespace browser
