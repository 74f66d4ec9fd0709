#pragma once
// Readable forms of the entities the plug-in stored in the stand-in host, so
// tests compare outlines as short texts: "L (0,0)-(5,0)" for a line and
// "A (0,0)-(5,5) c(0,5) ccw" for an arc from its start to its end.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/mastercam/Document.h"

namespace chook::testing {

inline std::string Number(double value) {
  double rounded = std::round(value * 1e4) / 1e4;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%g", rounded);
  return text;
}

inline std::string Point(double x, double y) { return "(" + Number(x) + "," + Number(y) + ")"; }

inline std::string EntityText(const McEntity& e) {
  if (e.kind == kMcLineKind) {
    return "L " + Point(e.line.end1.x, e.line.end1.y) + "-" + Point(e.line.end2.x, e.line.end2.y);
  }
  const McArc3d& a = e.arc;
  const double end = a.startAngle + a.sweep;
  return "A " +
         Point(a.centre.x + a.radius * std::cos(a.startAngle),
               a.centre.y + a.radius * std::sin(a.startAngle)) +
         "-" + Point(a.centre.x + a.radius * std::cos(end), a.centre.y + a.radius * std::sin(end)) + " c" +
         Point(a.centre.x, a.centre.y) + (a.sweep > 0 ? " ccw" : " cw");
}

inline std::vector<std::string> DrawnEntities() {
  std::vector<std::string> texts;
  for (const McEntity& e : platform::mastercam::CurrentDocument().entities) {
    texts.push_back(EntityText(e));
  }
  return texts;
}

}  // namespace chook::testing
