#pragma once
// A drawing of the document's entities, one group per level side by side,
// each labelled with its level's number and name; hidden levels included, so
// the custom tools' drawn profiles can be seen.

#include <wx/panel.h>

namespace platform::mastercam {

struct Document;

class ProfileCanvas : public wxPanel {
 public:
  ProfileCanvas(wxWindow* parent, const Document& document);

 private:
  void OnPaint(wxPaintEvent& event);

  const Document& document_;
};

}  // namespace platform::mastercam
