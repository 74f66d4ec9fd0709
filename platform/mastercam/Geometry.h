#pragma once
// Host geometry as the plug-in sees it: points, lines and arcs of the current
// drawing, the current colour and attributes, the system tolerances, and the
// operations that build an arc and store an entity. Lengths in mm, angles in
// radians.
//
// Host meanings chosen by this stand-in:
// - Entity kinds: kMcLineKind (2) a line, kMcArcKind (4) an arc.
// - Views: 1 is the top view, the XY plane; an arc lifted into it keeps its
//   centre's x and y and takes the given z. Other view numbers are kept on the
//   arc but lifted the same way.
// - constr_arc's flag: true builds the arc clockwise from the first point to
//   the second, false counter-clockwise.
// - store_ent's extra arguments: `bits` is the entity's selection bits (1 =
//   alive), `redraw` asks the host to repaint; the stand-in records both.

#include <cstdint>

// A point of a 2D view.
struct McPoint2d {
  double x = 0.0;
  double y = 0.0;
};

// A point in world space.
struct McPoint3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A line between two world points.
struct McLine3d {
  McPoint3d end1;
  McPoint3d end2;
};

// A 2D arc: centre, radius (mm), start angle and sweep (radians, positive
// counter-clockwise).
struct McArc2d {
  McPoint2d centre;
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
};

// An arc lifted into a view at a depth.
struct McArc3d {
  McPoint3d centre;
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
  int view = 0;
};

// Line style and width of an entity.
struct McAttributes {
  std::uint8_t lineStyle = 1;
  std::uint8_t lineWidth = 1;
};

inline constexpr int kMcLineKind = 2;
inline constexpr int kMcArcKind = 4;

// One entity of the drawing: `kind` says whether `line` or `arc` holds it.
struct McEntity {
  int kind = 0;
  McLine3d line;
  McArc3d arc;
  int level = 0;
  int colour = 0;
  McAttributes attributes;
  int bits = 0;
};

// Handle of a stored entity: its index in the drawing, -1 when none.
using McEntityHandle = int;

// A tolerance value of the host's system settings.
class CTolerance {
 public:
  explicit CTolerance(double value = 0.0) : value_(value) {}
  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }

 private:
  double value_;
};

// The host's chaining and comparison tolerance (mm).
extern double tol;
// The host's system tolerance.
extern CTolerance g_sysTol;
// The colour and attributes that new entities take.
extern int main_color;
extern McAttributes main_attrib;

// Builds a 2D arc about `centre` from `first` to `second` (the radius is the
// distance of `first` from the centre). `ok` is false when the radius is 0 or
// `second` is not on the circle within `tol`. Equal ends give a full circle.
void constr_arc(const McPoint2d& first, const McPoint2d& second, const McPoint2d& centre, bool clockwise,
                McArc2d* arc, bool* ok);

// Lifts a 2D arc into `view` at depth `z` (mm).
void arc_2d_to_3d(const McArc2d& arc, int view, double z, McArc3d* result);

// Stores `entity` on `level` with the colour and attributes given and writes
// its handle to `stored` (when not null). `ok` is false for an entity kind
// other than a line or an arc.
void store_ent(McEntity* entity, McEntityHandle* stored, int bits, int colour, int level,
               const McAttributes& attributes, bool* ok, bool redraw);
