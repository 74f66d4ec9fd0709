#pragma once

#include <array>

namespace norqs {

// The fixed-function surface of one model part.
struct MaterialPreset {
  // Kinds 1 to 7 and 10 to 15 are the presets; any other kind gives the silver of kind 2.
  MaterialPreset(int materialKind, double alpha);

  std::array<float, 4> ambient{};  // red, green, blue, alpha
  std::array<float, 4> diffuse{};
  std::array<float, 4> specular{};
  float shininess = 0.0f;
};

}  // namespace norqs
