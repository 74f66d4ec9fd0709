/*
 * Fits this label's text, then draws every fitted template label under the same parent at the
 * smallest size that any of them needs.
 */
#include "platform/gui/TemplateLabel.h"

#include <algorithm>
#include <vector>

namespace platform::gui {

void TemplateLabel::FitText() {
  neededPoints = FittedFont().GetFractionalPointSize();
  std::vector<TemplateLabel*> labels;
  double points = neededPoints;
  for (wxWindow* sibling : GetParent()->GetChildren()) {
    auto* label = dynamic_cast<TemplateLabel*>(sibling);
    // Labels not yet fitted (0) are skipped; with needs of 10, 12 and 12 points, all three are
    // drawn at 10.
    if (!label || label->neededPoints == 0) continue;
    labels.push_back(label);
    points = std::min(points, label->neededPoints);
  }
  for (TemplateLabel* label : labels) label->DrawAt(points);
}

}  // namespace platform::gui
