#pragma once
// The place of a dialog's preview, which makes the preview once the dialog is on screen. The
// preview's pixel format and rendering context load the GL driver, which takes longer than the
// rest of a dialog's start-up: the site stands where the preview goes and takes its layout;
// at its first paint it makes the preview over itself with its id, place and tab position,
// hides itself and tells its parent with EVT_PREVIEW_CREATED (the command's id is the
// preview's). From then on the preview follows every move and resize of the site.

#include "norq/NorqApi.h"

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace norqs {

class VxToolPreviewCtrl;

wxDECLARE_EXPORTED_EVENT(NORQ_API, EVT_PREVIEW_CREATED, wxCommandEvent);

class NORQ_API PreviewSite : public wxWindow {
 public:
  // `previewId` is the preview's id, which the site carries until the preview has it.
  PreviewSite(wxWindow* parent, wxWindowID previewId, const wxPoint& pos, const wxSize& size);
  ~PreviewSite() override;

  // Null until the site has been painted.
  VxToolPreviewCtrl* Preview() const { return preview.get(); }

 protected:
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

 private:
  void OnPaint(wxPaintEvent& event);
  void CreatePreview();

  wxWeakRef<VxToolPreviewCtrl> preview;
  bool creationAsked = false;

  wxDECLARE_NO_COPY_CLASS(PreviewSite);
};

}  // namespace norqs
