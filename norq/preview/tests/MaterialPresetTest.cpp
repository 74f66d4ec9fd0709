/*
 * Checks that a preset built from a kind number and an alpha holds exact float ambient, diffuse
 * and specular colours, with the alpha as their fourth component. Kinds 0, 8, 9, 16 and -1 all get
 * kind 2's values.
 */
#include "norq/preview/MaterialPreset.h"

#include <gtest/gtest.h>

namespace norqs {
namespace {

TEST(MaterialPreset, KindGivesItsSinglePrecisionValuesWithTheAlpha) {
  // EXPECT_EQ compares the floats exactly, so each constant must equal the stored value after
  // conversion to float.
  const MaterialPreset gold(1, 0.5);
  EXPECT_EQ(gold.ambient, (std::array<float, 4>{0.24725f, 0.1995f, 0.0745f, 0.5f}));
  EXPECT_EQ(gold.diffuse, (std::array<float, 4>{0.75164f, 0.60648f, 0.22648f, 0.5f}));
  EXPECT_EQ(gold.specular, (std::array<float, 4>{0.628281f, 0.555802f, 0.366065f, 0.5f}));
  EXPECT_EQ(gold.shininess, 15.0f);
  const MaterialPreset teal(13, 1.0);
  EXPECT_EQ(teal.diffuse, (std::array<float, 4>{0.0f, 0.5098039f, 0.5098039f, 1.0f}));
  EXPECT_EQ(teal.shininess, 0.5f);
}

TEST(MaterialPreset, UnknownKindLooksLikeTheSilverShank) {
  const MaterialPreset silver(2, 1.0);
  for (int kind : {0, 8, 9, 16, -1}) {
    const MaterialPreset unknown(kind, 1.0);
    EXPECT_EQ(unknown.ambient, silver.ambient) << kind;
    EXPECT_EQ(unknown.diffuse, silver.diffuse) << kind;
    EXPECT_EQ(unknown.specular, silver.specular) << kind;
    EXPECT_EQ(unknown.shininess, silver.shininess) << kind;
  }
}

}  // namespace
}  // namespace norqs
