#pragma once

namespace lumo {

// Three coefficients a, b, c compared exactly.
template <typename T>
class ABC {
 public:
  ABC() = default;
  ABC(T a, T b, T c) : a(a), b(b), c(c) {}
  ABC(const ABC&) = default;
  ABC& operator=(const ABC&) = default;
  virtual ~ABC() = default;

  virtual bool operator==(const ABC& other) const { return a == other.a && b == other.b && c == other.c; }

  T a{};
  T b{};
  T c{};
};

}  // namespace lumo
