#include "checker/CheckerResources.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/gui/DialogTemplate.h"

namespace checker {
namespace {

const wxColour kNavy(11, 42, 74);
const wxColour kTeal(18, 122, 138);
const wxColour kAccent(240, 160, 48);
const wxColour kCheckGreen(46, 160, 67);

// An image of `size` pixels, wholly transparent, drawn on by `draw`.
template <typename Draw>
wxImage DrawImage(const wxSize& size, Draw draw) {
  wxImage image(size);
  image.InitAlpha();
  std::fill_n(image.GetAlpha(), size.GetWidth() * size.GetHeight(), 0);
  {
    const std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(image));
    if (context) {
      context->SetAntialiasMode(wxANTIALIAS_DEFAULT);
      draw(*context, static_cast<double>(size.GetWidth()), static_cast<double>(size.GetHeight()));
    }
  }  // the context writes into the image when it goes
  return image;
}

// A database cylinder of width w at (x, y) with total height h.
void DrawCylinder(wxGraphicsContext& gc, double x, double y, double w, double h) {
  const double lid = w * 0.28;
  wxGraphicsPath body = gc.CreatePath();
  body.MoveToPoint(x, y + lid / 2);
  body.AddLineToPoint(x, y + h - lid / 2);
  body.AddArc(x + w / 2, y + h - lid / 2, w / 2, M_PI, 0, false);
  body.AddLineToPoint(x + w, y + lid / 2);
  body.CloseSubpath();
  gc.SetBrush(gc.CreateLinearGradientBrush(x, 0, x + w, 0, wxColour(220, 232, 245), wxColour(150, 180, 210)));
  gc.SetPen(wxPen(wxColour(40, 70, 110), 1));
  gc.DrawPath(body);
  gc.DrawEllipse(x, y, w, lid);
  // Bands between the stacked disks.
  gc.SetPen(wxPen(wxColour(70, 100, 140), 1));
  for (int band = 1; band <= 2; ++band) {
    const double by = y + lid / 2 + (h - lid) * band / 3.0;
    wxGraphicsPath arc = gc.CreatePath();
    arc.AddArc(x + w / 2, by, w / 2, M_PI, 0, false);
    gc.StrokePath(arc);
  }
}

void DrawIcon(wxGraphicsContext& gc, double w, double h) {
  const double s = std::min(w, h);
  gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, s, kTeal, kNavy));
  gc.SetPen(*wxTRANSPARENT_PEN);
  gc.DrawRoundedRectangle(0, 0, s, s, s * 0.18);
  DrawCylinder(gc, s * 0.16, s * 0.12, s * 0.5, s * 0.66);
  // The check mark on a green disk at the lower right.
  const double r = s * 0.23;
  const double cx = s - r - s * 0.05;
  const double cy = s - r - s * 0.05;
  gc.SetBrush(wxBrush(kCheckGreen));
  gc.SetPen(wxPen(*wxWHITE, std::max(1.0, s / 24)));
  gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
  wxGraphicsPath check = gc.CreatePath();
  check.MoveToPoint(cx - r * 0.5, cy);
  check.AddLineToPoint(cx - r * 0.1, cy + r * 0.42);
  check.AddLineToPoint(cx + r * 0.55, cy - r * 0.4);
  gc.SetPen(wxPen(*wxWHITE, std::max(1.5, s / 12)));
  gc.StrokePath(check);
}

void DrawBand(wxGraphicsContext& gc, double w, double h) {
  gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, std::min(w, h * 16), 0, kNavy, kTeal));
  gc.SetPen(*wxTRANSPARENT_PEN);
  gc.DrawRectangle(0, 0, w, h);
  // The helix of a cutter's flutes, fading out to the right. Measured in band heights, so
  // that the strip looks the same however much of it the dialog shows.
  const double start = h * 7;
  const double fadeLength = h * 10;
  for (double x = start; x < start + fadeLength; x += h * 0.7) {
    const double fade = 1.0 - (x - start) / fadeLength;
    gc.SetPen(wxPen(wxColour(255, 255, 255, static_cast<unsigned char>(60 * fade)), std::max(1.0, h / 7)));
    gc.StrokeLine(x, h, x - h * 0.8, 0);
  }
  gc.SetBrush(wxBrush(kAccent));
  gc.DrawRectangle(0, h - std::max(2.0, h / 10), w, std::max(2.0, h / 10));
  wxFont font(wxFontInfo(std::max(6.0, h * 0.42)).Bold().FaceName("IPAPGothic"));
  gc.SetFont(font, *wxWHITE);
  double textWidth = 0;
  double textHeight = 0;
  gc.GetTextExtent("Cindral", &textWidth, &textHeight);
  gc.DrawText("Cindral", h * 0.5, (h - textHeight) / 2 - h * 0.03);
}

// The picture control: the band at the template's size; the dialog shows its left part.
wxWindow* CreateBand(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  return new wxStaticBitmap(&parent, id, LoadBandBitmap(size), position, size);
}

}  // namespace

void RegisterCheckerTemplates() {
  using platform::gui::ControlKind;
  using platform::gui::ControlTemplate;
  // No system menu, so no close box; not resizable.
  platform::gui::DialogTemplate dialog("Cindral", 254, 146, "MS Shell Dlg", 9, wxCAPTION);
  dialog.Visible()
      .Add(ControlTemplate(ControlKind::Custom, wxID_ANY, "", 0, 0, 1097, 14).MadeBy(CreateBand))
      .Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "閉じる", 196, 124, 50, 14))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_CHECK, "Cindralサーバー接続チェックを実行...", 40, 29,
                           172, 14))
      .Add(ControlTemplate(ControlKind::StaticText, IDC_MESSAGE,
                           "お使いの環境でCindralが使用できるかどうか判定します。", 45, 56, 159, 34,
                           wxALIGN_LEFT));
  platform::gui::RegisterDialogTemplate(IDD_CINDRALCHECKER_DIALOG, std::move(dialog));
}

wxIconBundle LoadCheckerIcon() {
  wxIconBundle bundle;
  for (int side : {16, 24, 32, 48}) {
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(DrawImage(wxSize(side, side), DrawIcon)));
    bundle.AddIcon(icon);
  }
  return bundle;
}

wxBitmap LoadBandBitmap(const wxSize& size) { return wxBitmap(DrawImage(size, DrawBand)); }

}  // namespace checker
