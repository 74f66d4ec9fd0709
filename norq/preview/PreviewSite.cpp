#include "norq/preview/PreviewSite.h"

#include "norq/preview/VxToolPreviewCtrl.h"

#include <wx/dcclient.h>

namespace norqs {

wxDEFINE_EVENT(EVT_PREVIEW_CREATED, wxCommandEvent);

PreviewSite::PreviewSite(wxWindow* parent, wxWindowID previewId, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, previewId, pos, size) {
  // Dark like the top of the preview's background, so that its first frame is no flash.
  SetBackgroundColour(*wxBLACK);
  Bind(wxEVT_PAINT, &PreviewSite::OnPaint, this);
}

PreviewSite::~PreviewSite() = default;

void PreviewSite::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // Made after this paint has reached the screen, outside the paint handler.
  if (!creationAsked) {
    creationAsked = true;
    CallAfter(&PreviewSite::CreatePreview);
  }
}

void PreviewSite::CreatePreview() {
  if (IsBeingDeleted()) return;
  const wxWindowID id = GetId();
  SetId(wxID_ANY);
  auto* created = new VxToolPreviewCtrl(GetParent(), id, GetPosition(), GetSize());
  created->MoveAfterInTabOrder(this);
  preview = created;
  Hide();
  wxCommandEvent event(EVT_PREVIEW_CREATED, id);
  event.SetEventObject(created);
  ProcessWindowEvent(event);  // a command event: it reaches the parent
}

void PreviewSite::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  wxWindow::DoSetSize(x, y, width, height, sizeFlags);
  if (preview) preview->SetSize(GetRect());
}

}  // namespace norqs
