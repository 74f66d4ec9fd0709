// The half-section outline of a tool: x the distance from the axis, y the height above the tip.
#include <algorithm>
#include <cmath>

#include "lumo/geometry/Intersect.h"
#include "lumo/geometry/LineABC.h"
#include "lumo/geometry/Numeric.h"
#include "lumo/geometry/Poly.h"
#include "norq/model/CncTool.h"

namespace lumo::cnc {
namespace {

using lumo::math::Point;
using lumo::math::Poly;
using norqs::ShapeCode;

constexpr double kDegree = 0.017453292519943295;  // radians per degree
// Dimensions below this magnitude (mm) count as absent.
constexpr double kDimensionZero = 0.001;
constexpr double kSimplifyTolerance = 0.001;

bool IsZero(double value) { return std::fabs(value) < kDimensionZero; }

enum class Tip { kFlat, kBall, kConvexRadius, kConcaveRadius, kPoint };

Tip TipOf(ShapeCode shape) {
  switch (shape) {
    case ShapeCode::Flat:
    case ShapeCode::FlatToSecondDiameter:
    case ShapeCode::Flat107:
    case ShapeCode::Flat203:
    case ShapeCode::Flat204:
    case ShapeCode::Flat205:
    case ShapeCode::Flat206:
    case ShapeCode::SteppedBody:
      return Tip::kFlat;
    case ShapeCode::Ball:
    case ShapeCode::Lollipop:
      return Tip::kBall;
    case ShapeCode::CornerRadius:
      return Tip::kConvexRadius;
    case ShapeCode::ConcaveRadius:
      return Tip::kConcaveRadius;
    default:
      return Tip::kPoint;
  }
}

// Flank angle of a pointed tip above the horizontal (radians).
double PointAngleOf(ShapeCode shape) {
  return shape == ShapeCode::Point45 || shape == ShapeCode::Point201 ? 0.7853981633974483
                                                                     : 0.4014257279586958;
}

// The four working outlines: the whole tool and its three parts, drawn side by side.
class OutlineBuilder {
 public:
  explicit OutlineBuilder(const Tool& tool) : tool_(tool) {}

  void Build();
  Poly& Select(int part);

 private:
  void AddWholeAndCutting(const Point& p) {
    whole_.AddPoint(p);
    cutting_.AddPoint(p);
  }
  void AddArcWholeAndCutting(const Point& end, const Point& centre, double radius) {
    whole_.AddArc(end, centre, radius);
    cutting_.AddArc(end, centre, radius);
  }
  void AddWholeAndNeck(const Point& p) {
    whole_.AddPoint(p);
    neck_.AddPoint(p);
  }
  void AddWholeAndShank(const Point& p) {
    whole_.AddPoint(p);
    shank_.AddPoint(p);
  }

  void DrawTip();
  void DrawLollipopBall();
  void DrawFlute();
  void DrawNeck();
  Point NeckArcEnd(const Point& centre, const Point& taperEnd) const;
  void DrawNeckAngleLine();
  void DrawShank();

  const Tool& tool_;
  Poly whole_, cutting_, neck_, shank_;
  Point current_;
};

void OutlineBuilder::Build() {
  AddWholeAndCutting(Point(0, 0));
  if (tool_.Shape() == ShapeCode::Lollipop) {
    DrawLollipopBall();  // a lollipop has no flute line
  } else {
    DrawTip();
    DrawFlute();
    if (tool_.Shape() == ShapeCode::SteppedBody && !IsZero(tool_.secondDiameter)) {
      // The stepped body takes the place of the neck.
      const double r = tool_.secondDiameter / 2;
      AddWholeAndCutting(Point(r, tool_.fluteLength));
      AddWholeAndCutting(Point(r, tool_.shoulderLength));
      cutting_.AddPoint(Point(0, tool_.shoulderLength));
      current_ = Point(r, tool_.shoulderLength);
      DrawShank();
      return;
    }
    cutting_.AddPoint(Point(0, tool_.fluteLength));
  }
  if (!IsZero(tool_.shoulderLength)) DrawNeck();
  DrawShank();
}

void OutlineBuilder::DrawTip() {
  const double r = tool_.diameter / 2;
  const double cornerRadius = tool_.cornerRadius;
  switch (TipOf(tool_.Shape())) {
    case Tip::kFlat:
      current_ = Point(r, 0);
      AddWholeAndCutting(current_);
      break;
    case Tip::kBall:
      current_ = Point(r, r);
      AddArcWholeAndCutting(current_, Point(0, r), r);
      break;
    case Tip::kConvexRadius:
      current_ = Point(r - cornerRadius, 0);
      AddWholeAndCutting(current_);
      if (!IsZero(cornerRadius)) {
        current_ = Point(r, cornerRadius);
        AddArcWholeAndCutting(current_, Point(r - cornerRadius, cornerRadius), cornerRadius);
      }
      break;
    case Tip::kConcaveRadius:
      current_ = Point(r, 0);
      AddWholeAndCutting(current_);
      if (!IsZero(cornerRadius)) {
        current_ = Point(r + cornerRadius, cornerRadius);
        AddArcWholeAndCutting(current_, Point(r + cornerRadius, 0), -cornerRadius);
      }
      break;
    case Tip::kPoint:
      current_ = Point(r, std::tan(PointAngleOf(tool_.Shape())) * r);
      AddWholeAndCutting(current_);
      break;
  }
}

// The ball of a lollipop ends at the height L2 on its circle. Outside D/2 <= L2 <= D the end
// height is clamped onto the ball (tip to top), and below the equator the ball is drawn as one
// arc from the tip, so the outline never sweeps back down around the circle.
void OutlineBuilder::DrawLollipopBall() {
  const double r = tool_.diameter / 2;
  const Point centre(0, r);
  double sine = (tool_.fluteLength - r) / r;
  if (std::isnan(sine)) sine = 1;  // a ball of no size: every end point is its centre
  sine = std::clamp(sine, -1.0, 1.0);
  const double a = std::asin(sine);
  const Point end(r * std::cos(a), r + r * std::sin(a));
  if (sine >= 0) AddArcWholeAndCutting(Point(r, r), centre, r);
  AddArcWholeAndCutting(end, centre, r);
  cutting_.AddPoint(Point(0, end.y));
  current_ = end;
}

void OutlineBuilder::DrawFlute() {
  double x = current_.x;
  if (tool_.Shape() == ShapeCode::FlatToSecondDiameter) {
    x += (tool_.secondDiameter - tool_.diameter) / 2;
  } else {
    x += std::tan(tool_.taperAngle * kDegree) * tool_.fluteLength;
  }
  current_ = Point(x, tool_.fluteLength);
  AddWholeAndCutting(current_);
}

void OutlineBuilder::DrawNeck() {
  double x = current_.x;
  double y = current_.y;
  neck_.AddPoint(Point(0, y));
  neck_.AddPoint(Point(x, y));
  if (!IsZero(tool_.neckDiameter)) {
    x = tool_.neckDiameter / 2;
    AddWholeAndNeck(Point(x, y));
  }
  if (!IsZero(tool_.neckAngle)) {
    y += tool_.neckLength;
    x = tool_.neckDiameter / 2;
    AddWholeAndNeck(Point(x, y));
  }
  const Point taperStart(x, y);
  const double taperHeight = tool_.shoulderLength - tool_.fluteLength;
  current_ = Point(x + std::tan(tool_.neckTaperAngle * kDegree) * taperHeight, y + taperHeight);
  AddWholeAndNeck(current_);

  if (!IsZero(tool_.neckRadius)) {
    // The fillet's centre lies beside the end of the taper, away from the axis for an upward taper.
    const Point centre = lumo::math::Line(taperStart, current_).GetOffset(-tool_.neckRadius).end;
    const Point end = NeckArcEnd(centre, current_);
    whole_.AddArc(end, centre, -tool_.neckRadius);
    neck_.AddArc(end, centre, -tool_.neckRadius);
    current_ = end;
  }
  if (!IsZero(tool_.neckAngle)) DrawNeckAngleLine();
  neck_.AddPoint(Point(0, current_.y));
}

// Where the fillet at the top of the neck ends: on the shank's radius without a neck angle,
// else where the arc turns parallel to the transition line.
Point OutlineBuilder::NeckArcEnd(const Point& centre, const Point& taperEnd) const {
  const double r1 = tool_.neckRadius;
  if (IsZero(tool_.neckAngle)) {
    const double shankRadius = tool_.shankDiameter / 2;
    const lumo::math::Line shankLine(Point(shankRadius, centre.y), Point(shankRadius, tool_.length));
    const lumo::math::Arc circle(centre, -r1, 0, lumo::math::kTwoPi);
    Point hits[2];
    if (lumo::math::IntersectSegmentArc(shankLine, circle, hits[0], hits[1]) == 0) return taperEnd;
    return hits[0];
  }
  const double t = (90 - tool_.neckAngle) * kDegree;
  return Point(centre.x - r1 * std::sin(t), centre.y + r1 * std::cos(t));
}

// The straight transition at the neck angle, from the fillet to the shank's radius.
void OutlineBuilder::DrawNeckAngleLine() {
  const double t = (90 - tool_.neckAngle) * kDegree;
  const lumo::math::LineABC transition(current_, t);
  const lumo::math::LineABC shankLine(Point(tool_.shankDiameter / 2, tool_.length), -lumo::math::kHalfPi);
  Point meet;
  if (lumo::math::Intersect(transition, shankLine, meet) != 0) {
    current_ = meet;
    AddWholeAndNeck(current_);
  }
}

void OutlineBuilder::DrawShank() {
  double x = current_.x;
  const double y = current_.y;
  shank_.AddPoint(Point(0, y));
  shank_.AddPoint(Point(x, y));
  const double growth = std::tan(tool_.shankTaperAngle * kDegree) * (tool_.length - y);
  const double shankRadius = tool_.shankDiameter / 2;
  if (std::fabs(x - shankRadius) >= 1e-6) {
    x = shankRadius;
    AddWholeAndShank(Point(x, y));
  }
  AddWholeAndShank(Point(x + growth, tool_.length));
  shank_.AddPoint(Point(0, tool_.length));
  whole_.AddPoint(Point(0, tool_.length));
}

Poly& OutlineBuilder::Select(int part) {
  switch (part) {
    case kCuttingPart:
      return cutting_;
    case kNeckPart:
      return neck_;
    case kShankPart:
      return shank_;
    default:
      return whole_;
  }
}

}  // namespace

bool Tool::GetOutline(Poly& out, double tolerance, int part) const {
  out.Clear();
  const int group = GetTypeGroup();
  if (group != 100 && group != 200) return true;

  OutlineBuilder builder(*this);
  builder.Build();
  Poly& selected = builder.Select(part);
  // Only the selected outline is handed out, so only it needs simplifying.
  if (!selected.empty()) {
    selected.Simplify(kSimplifyTolerance);
    if (selected.size() < 2) selected.Clear();
  }
  out.Copy(selected);
  return out.Discretize(tolerance);
}

}  // namespace lumo::cnc
