#include "platform/mastercam/host/ProfileCanvas.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/mastercam/Document.h"
#include "platform/mastercam/host/ProfilePoints.h"

namespace platform::mastercam {
namespace {

constexpr int kMarginPixels = 20;
constexpr int kLabelPixels = 18;
constexpr int kGapPixels = 16;

// A drawn polyline in document millimetres.
using Polyline = std::vector<McPoint2d>;

struct Group {
  int level = 0;
  std::vector<Polyline> lines;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

}  // namespace

ProfileCanvas::ProfileCanvas(wxWindow* parent, const Document& document)
    : wxPanel(parent, wxID_ANY), document_(document) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(300, 200));
  Bind(wxEVT_PAINT, &ProfileCanvas::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh();
    event.Skip();
  });
}

void ProfileCanvas::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();

  std::map<int, Group> groups;
  for (const McEntity& entity : document_.entities) {
    Group& group = groups[entity.level];
    group.level = entity.level;
    group.lines.push_back(EntityPoints(entity));
    for (const McPoint2d& p : group.lines.back()) {
      group.minX = std::min(group.minX, p.x);
      group.maxX = std::max(group.maxX, p.x);
      group.minY = std::min(group.minY, p.y);
      group.maxY = std::max(group.maxY, p.y);
    }
  }
  if (groups.empty()) {
    dc.DrawText("No drawn profiles", kMarginPixels, kMarginPixels);
    return;
  }
  double totalWidth = 0, tallest = 0;
  for (const auto& [level, group] : groups) {
    totalWidth += group.maxX - group.minX;
    tallest = std::max(tallest, group.maxY - group.minY);
  }
  const wxSize size = GetClientSize();
  const double usableWidth =
      std::max(size.x - 2 * kMarginPixels - kGapPixels * static_cast<int>(groups.size()), 1);
  const double usableHeight = std::max(size.y - 2 * kMarginPixels - kLabelPixels, 1);
  const double scale =
      std::min(usableWidth / std::max(totalWidth, 1e-9), usableHeight / std::max(tallest, 1e-9));
  // Finite points far apart can still give no finite scale.
  const int baseline = kMarginPixels + PixelOf(tallest * scale).value_or(0);

  int left = kMarginPixels;
  dc.SetPen(wxPen(*wxBLUE, 2));
  for (const auto& [level, group] : groups) {
    for (const Polyline& line : group.lines) {
      std::vector<wxPoint> pixels;
      for (const McPoint2d& p : line) {
        const std::optional<int> x = PixelOf((p.x - group.minX) * scale);
        const std::optional<int> y = PixelOf((p.y - group.minY) * scale);
        if (x && y) pixels.emplace_back(left + *x, baseline - *y);
      }
      if (pixels.size() >= 2) dc.DrawLines(static_cast<int>(pixels.size()), pixels.data());
    }
    const auto named = document_.levels.find(level);
    const wxString label = wxString::FromUTF8(
        std::to_string(level) + (named == document_.levels.end() ? std::string() : " " + named->second.name));
    dc.DrawText(label, left, baseline + 4);
    // The next profile starts after this one and its label.
    const int drawnWidth = PixelOf((group.maxX - group.minX) * scale).value_or(0);
    left += std::max(drawnWidth, dc.GetTextExtent(label).x) + kGapPixels;
  }
}

}  // namespace platform::mastercam
