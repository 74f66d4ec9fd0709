/*
 * Maps a material kind to fixed-function material colours from a constant table, with a fallback
 * for kinds the table lacks. FindPreset searches the table linearly by kind. On a miss it searches
 * again for the fallback kind. The constructor then copies the three RGB triples into four-float
 * arrays whose fourth entry is the given alpha, and takes the shininess unchanged.
 */
#include "norq/preview/MaterialPreset.h"

#include <algorithm>
#include <iterator>

namespace norqs {
namespace {

// One table row: RGB triples without alpha, which the constructor appends.
struct PresetValues {
  int kind;
  float ambient[3];
  float diffuse[3];
  float specular[3];
  float shininess;
};

// Kinds are not contiguous: 8 and 9 have no row and so fall back to kind 2. Shininess values lie
// within OpenGL's 0 to 128 range for GL_SHININESS.
constexpr PresetValues kPresets[] = {
    {1,
     {0.24725f, 0.1995f, 0.0745f},
     {0.75164f, 0.60648f, 0.22648f},
     {0.628281f, 0.555802f, 0.366065f},
     15.0f},
    {2,
     {0.19225f, 0.19225f, 0.19225f},
     {0.60754f, 0.60754f, 0.60754f},
     {0.808273f, 0.808273f, 0.808273f},
     10.0f},
    {3, {0.2125f, 0.1275f, 0.054f}, {0.714f, 0.4284f, 0.18144f}, {0.393548f, 0.271906f, 0.166721f}, 10.0f},
    {4, {0.19125f, 0.0735f, 0.0225f}, {0.7038f, 0.27048f, 0.0828f}, {0.256777f, 0.137622f, 0.086014f}, 12.8f},
    {5, {0.1f, 0.1f, 0.1f}, {0.4f, 0.4f, 0.4f}, {0.674597f, 0.674597f, 0.674597f}, 20.0f},
    {6, {0.0215f, 0.1745f, 0.0215f}, {0.07568f, 0.61424f, 0.07568f}, {0.633f, 0.727811f, 0.633f}, 10.0f},
    {7,
     {0.05725f, 0.0595f, 0.0005f},
     {0.55164f, 0.40648f, 0.11648f},
     {0.108281f, 0.055802f, 0.006065f},
     0.0f},
    {10, {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}, 0.5f},
    {11, {0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 0.3f, 0.0f}, 0.5f},
    {12, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.3f}, 0.5f},
    {13, {0.0f, 0.1f, 0.06f}, {0.0f, 0.5098039f, 0.5098039f}, {0.50196075f, 0.50196075f, 0.50196075f}, 0.5f},
    {14, {0.0f, 0.0f, 0.0f}, {0.55f, 0.55f, 0.55f}, {0.7f, 0.7f, 0.7f}, 0.5f},
    {15, {0.0f, 0.0f, 0.0f}, {0.15f, 0.15f, 0.15f}, {0.5f, 0.5f, 0.5f}, 32.0f},
};

// An unknown kind looks like plain metal rather than vanishing or turning black.
constexpr int kFallbackKind = 2;

const PresetValues& FindPreset(int materialKind) {
  const auto byKind = [](int kind) {
    return std::find_if(std::begin(kPresets), std::end(kPresets),
                        [kind](const PresetValues& preset) { return preset.kind == kind; });
  };
  const auto found = byKind(materialKind);
  // Kind 2 must stay in the table, since the second lookup's result is dereferenced without a
  // check.
  return found != std::end(kPresets) ? *found : *byKind(kFallbackKind);
}

}  // namespace

MaterialPreset::MaterialPreset(int materialKind, double alpha) {
  const PresetValues& values = FindPreset(materialKind);
  // The same alpha goes into the fourth entry of all three colours; ApplyMaterial passes 1.0, so
  // parts are opaque.
  const float a = static_cast<float>(alpha);
  ambient = {values.ambient[0], values.ambient[1], values.ambient[2], a};
  diffuse = {values.diffuse[0], values.diffuse[1], values.diffuse[2], a};
  specular = {values.specular[0], values.specular[1], values.specular[2], a};
  shininess = values.shininess;
}

}  // namespace norqs
