/*
 * Checks the code tables: tool material and tool type names looked up by code and a language flag,
 * the endmill family taken from a tool type code's hundreds, and the work material list whose
 * table names are built from their column names. Each test runs a table of inputs and expected
 * results through one lookup.
 */
#include "dbaccess/CodeTables.h"

#include <gtest/gtest.h>

using namespace CindralLib;

namespace {

struct NameCase {
  int code;
  int english;
  const char* expected;
};

// Any nonzero flag picks English, so 7 and -3 act like 1; an unlisted code gets the English
// fallback whatever the flag, while 0 is a listed code with its own Japanese name.
TEST(CodeTables, ToolMaterialNamesInBothLanguagesWithFallback) {
  const NameCase cases[] = {
      {4, 0, "CBN"},
      {4, 1, "CBN"},
      {1, 0, "超硬"},
      {2, 7, "HSS"},
      {99, 0, "その他"},
      {7, 0, "Unknown Material Type"},
      {-1, 1, "Unknown Material Type"},
      {0, 0, "不明"},
      {6, -3, "CERAMIC"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(GetToolMaterialName(c.code, c.english), c.expected) << c.code << "/" << c.english;
  }
}

TEST(CodeTables, ToolTypeNamesInBothLanguagesWithFallback) {
  const NameCase cases[] = {
      {0, 1, "Unknown"},
      {0, 0, "不明"},
      {105, 0, "Unknown Tool Type"},
      {105, 1, "Unknown Tool Type"},
      {204, 1, "Longneck Lolipop"},
      {403, 0, "テーパーラジアス"},
      {999, 2, "Nonstandard"},
      {999, 0, "定形外"},
      {104, 0, "NC用スクエア"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(GetToolTypeName(c.code, c.english), c.expected) << c.code << "/" << c.english;
  }
}

// Only 100 to 499 map to a family; 0, 99, 500, 999 and -150 all give Unknown.
TEST(CodeTables, ToolTypeFamilyIsTheHundredOfTheFourEndmillFamilies) {
  const struct {
    int code;
    ToolType family;
  } cases[] = {
      {100, ToolType::SquareEndmill}, {150, ToolType::SquareEndmill}, {199, ToolType::SquareEndmill},
      {204, ToolType::BallEndmill},   {302, ToolType::RadiusEndmill}, {499, ToolType::TaperEndmill},
      {0, ToolType::Unknown},         {99, ToolType::Unknown},        {500, ToolType::Unknown},
      {999, ToolType::Unknown},       {-150, ToolType::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyOf(static_cast<ToolType>(c.code)), c.family) << c.code;
}

TEST(CodeTables, WorkMaterialsRunInCodeOrderWithColumnsNamedAfterTheirTables) {
  for (size_t i = 0; i < kWorkMaterials.size(); ++i) {
    const WorkMaterialCode& work = kWorkMaterials[i];
    EXPECT_EQ(work.code, static_cast<int>(i) + 1);
    EXPECT_EQ(std::string("WORK_") + work.column, work.table);
  }
  EXPECT_STREQ(kWorkMaterials[12].column, "ALMINIUM");
  EXPECT_STREQ(kWorkMaterials[8].column, "HARDENED65OVER");
}

}  // namespace
