/*
 * Tests the process-wide table of preview records. Slots, and the addresses of their records, stay
 * put when other slots are removed, and a freed slot may be handed out again. Repeated or unknown
 * removals change nothing. A new record starts with no context or display list, the identity
 * rotation, invalid boxes and the light defaults.
 */
#include "norq/preview/GlContext.h"

#include <gtest/gtest.h>

namespace norqs {
namespace {

TEST(GlContextTable, SlotsStayWithTheirRecordsWhenOthersAreRemoved) {
  GlContextTable table;
  const int a = table.Add();
  const int b = table.Add();
  const int c = table.Add();
  table.At(b).zoom = 2.0;
  table.At(c).zoom = 3.0;
  glContext* recordOfB = &table.At(b);

  table.Remove(a);
  const int d = table.Add();  // may take the freed slot, never another control's
  EXPECT_NE(d, b);
  EXPECT_NE(d, c);
  EXPECT_EQ(&table.At(b), recordOfB);
  EXPECT_EQ(table.At(b).zoom, 2.0);
  EXPECT_EQ(table.At(c).zoom, 3.0);
  EXPECT_EQ(table.At(d).zoom, 1.0);
  EXPECT_EQ(table.Count(), 3);

  // The second removal of b and the never-issued index 99 leave the count alone, so three records
  // become two.
  table.Remove(b);
  table.Remove(b);
  table.Remove(99);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.At(c).zoom, 3.0);
}

TEST(GlContextTable, NewRecordHoldsTheStartingViewAndOpenGLsLightDefaults) {
  GlContextTable table;
  const glContext& record = table.At(table.Add());
  EXPECT_EQ(record.renderingContext, nullptr);
  EXPECT_EQ(record.modelList, 0u);
  EXPECT_TRUE(record.rotation.isIdentity(0.0));
  EXPECT_EQ(record.viewCentre, lumo::math::Point3(0.0, 0.0, 0.0));
  EXPECT_EQ(record.light0.position, (std::array<float, 4>{0.0f, 0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(record.light0.spotCutoff, 180.0f);
  for (const lumo::math::BoundsBox& box : record.bounds) {
    EXPECT_FALSE(box.IsValid());
  }
}

}  // namespace
}  // namespace norqs
