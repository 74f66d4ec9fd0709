#pragma once

namespace lumo {

// Two values x, y compared exactly (the preview keeps its viewport size in pixels in an XY<int>).
template <typename T>
class XY {
 public:
  XY() = default;
  XY(T x, T y) : x(x), y(y) {}
  XY(const XY&) = default;
  XY& operator=(const XY&) = default;
  virtual ~XY() = default;

  virtual bool operator==(const XY& other) const { return x == other.x && y == other.y; }

  T x{};
  T y{};
};

}  // namespace lumo
