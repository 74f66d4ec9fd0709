/*
 * Paints each level's entities as blue polylines, one drawing per level, levels in ascending order
 * from left to right. Entities are grouped by level and each group's bounds collected;
 * LayOutProfiles then gives one scale for every drawing and each one's pixel width. Each drawing
 * starts at its own lower-left corner on a common baseline, with y flipped so larger millimetre y
 * goes up, and its label below.
 */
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
  std::vector<Polyline> lines;
  ProfileBounds bounds;
};

}  // namespace

ProfileCanvas::ProfileCanvas(wxWindow* parent, const Document& document)
    : wxPanel(parent, wxID_ANY), document_(document) {
  // The paint background style lets wxAutoBufferedPaintDC draw without the panel first erasing
  // itself, which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(300, 200));
  Bind(wxEVT_PAINT, &ProfileCanvas::OnPaint, this);
  // The layout depends on the client size, so a resize repaints; Skip lets the panel's own size
  // handling go on.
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
    // Every level holding entities gets a group, hidden levels too.
    Group& group = groups[entity.level];
    group.lines.push_back(EntityPoints(entity));
    for (const McPoint2d& p : group.lines.back()) group.bounds.Add(p);
  }
  if (groups.empty()) {
    dc.DrawText("No drawn profiles", kMarginPixels, kMarginPixels);
    return;
  }
  std::vector<ProfileBounds> bounds;
  for (const auto& [level, group] : groups) bounds.push_back(group.bounds);
  const wxSize size = GetClientSize();
  // One gap per group and the margins come off the width; the floor of 1 keeps the space positive
  // in a tiny window. Example: 600 pixels and 3 groups leave 600 - 40 - 48 = 512.
  const double usableWidth =
      std::max(size.x - 2 * kMarginPixels - kGapPixels * static_cast<int>(groups.size()), 1);
  const double usableHeight = std::max(size.y - 2 * kMarginPixels - kLabelPixels, 1);
  const ProfileLayout layout = LayOutProfiles(bounds, usableWidth, usableHeight);
  // The bottom of the tallest drawing; every drawing's y is measured up from here and labels go 4
  // pixels below it.
  const int baseline = kMarginPixels + layout.height;

  int left = kMarginPixels;
  dc.SetPen(wxPen(*wxBLUE, 2));
  auto drawnWidth = layout.widths.begin();
  for (const auto& [level, group] : groups) {
    for (const Polyline& line : group.lines) {
      std::vector<wxPoint> pixels;
      for (const McPoint2d& p : line) {
        // Points are taken from the group's minimum corner; a point whose pixel would not fit an
        // int is skipped.
        const std::optional<int> x = PixelOf((p.x - group.bounds.minX) * layout.scale);
        const std::optional<int> y = PixelOf((p.y - group.bounds.minY) * layout.scale);
        if (x && y) pixels.emplace_back(left + *x, baseline - *y);
      }
      // A polyline with fewer than two drawable points, such as a line with one non-finite end,
      // draws nothing.
      if (pixels.size() >= 2) dc.DrawLines(static_cast<int>(pixels.size()), pixels.data());
    }
    const auto named = document_.levels.find(level);
    const wxString label = wxString::FromUTF8(
        std::to_string(level) + (named == document_.levels.end() ? std::string() : " " + named->second.name));
    dc.DrawText(label, left, baseline + 4);
    // The next profile starts after this one and its label.
    left += std::max(*drawnWidth++, dc.GetTextExtent(label).x) + kGapPixels;
  }
}

}  // namespace platform::mastercam
