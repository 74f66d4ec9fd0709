#pragma once

namespace lumo {

// Three values x, y, z compared exactly.
template <typename T>
class XYZ {
 public:
  XYZ() = default;
  XYZ(T x, T y, T z) : x(x), y(y), z(z) {}
  XYZ(const XYZ&) = default;
  XYZ& operator=(const XYZ&) = default;
  virtual ~XYZ() = default;

  virtual bool operator==(const XYZ& other) const { return x == other.x && y == other.y && z == other.z; }

  T x{};
  T y{};
  T z{};
};

}  // namespace lumo
