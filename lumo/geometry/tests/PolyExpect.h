/*
 * Helpers that build a Poly from a list of expected vertices and compare a Poly with such a list.
 * An arc vertex's x and y give the end reached along the arc from the previous vertex, with its
 * centre and signed radius.
 */
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "lumo/geometry/Poly.h"

namespace lumo::math::testing {

// One expected vertex: a straight one, or an arc with its centre and signed radius.
struct ExpectedVertex {
  double x, y;
  bool arc = false;
  double cx = 0, cy = 0, radius = 0;
};

inline ExpectedVertex Straight(double x, double y) { return {x, y}; }
inline ExpectedVertex ArcTo(double x, double y, double cx, double cy, double radius) {
  return {x, y, true, cx, cy, radius};
}

inline Poly MakePoly(const std::vector<ExpectedVertex>& vertices) {
  Poly poly;
  for (const ExpectedVertex& v : vertices) {
    if (v.arc) {
      poly.AddArc(Point(v.x, v.y), Point(v.cx, v.cy), v.radius);
    } else {
      poly.AddPoint(Point(v.x, v.y));
    }
  }
  return poly;
}

// ASSERT_EQ on the size ends only this helper and not the calling test. Centre and radius are
// compared only where an arc is expected.
inline void ExpectVertices(const Poly& poly, const std::vector<ExpectedVertex>& expected) {
  ASSERT_EQ(poly.size(), expected.size());
  auto it = poly.begin();
  for (size_t i = 0; i < expected.size(); ++i, ++it) {
    SCOPED_TRACE(::testing::Message() << "vertex " << i);
    const ExpectedVertex& e = expected[i];
    EXPECT_NEAR(it->point.x, e.x, 1e-9);
    EXPECT_NEAR(it->point.y, e.y, 1e-9);
    EXPECT_EQ(it->IsArc(), e.arc);
    if (e.arc) {
      EXPECT_NEAR(it->center.x, e.cx, 1e-9);
      EXPECT_NEAR(it->center.y, e.cy, 1e-9);
      EXPECT_NEAR(it->radius, e.radius, 1e-9);
    }
  }
}

}  // namespace lumo::math::testing
