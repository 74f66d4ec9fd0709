// Every tool of the live sample catalogue, as the preview draws it and as the plug-in outlines
// it from the tool file, stays within the widths that the catalogue states for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "browser/model/IniSettings.h"
#include "browser/model/PreviewTool.h"
#include "browser/model/ToolFile.h"
#include "browser/model/ToolRows.h"
#include "browser/tests/model/WidestStatedDiameter.h"
#include "chook/ProfilePoints.h"
#include "chook/ToolFileReader.h"
#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"
#include "lumo/geometry/Poly.h"
#include "norq/model/ToolFromRecord.h"
#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using testing::kWidestRadiusPerDiameter;
using testing::WidestStatedDiameter;

// SetUp connects to the live catalogue, fetches every tool ordered by ID along with all makers,
// and builds one list row per tool. When LiveCatalogue::SetUp reports the test as skipped, it
// returns before connecting.
class SampleToolWidth : public CindralLib::testing::LiveCatalogue {
 protected:
  void SetUp() override {
    LiveCatalogue::SetUp();
    if (IsSkipped()) return;
    CindralLib::CCindralDBAccess db;
    ASSERT_EQ(db.Connect(), CindralLib::DBRESULT_OK) << db.GetLastErrorText();
    CindralLib::ToolList tools;
    ASSERT_EQ(db.SearchTools("", "order by TOOL_ATTRIBUTE.ID", tools), CindralLib::DBRESULT_OK);
    // More than 600 tools are required, so a small catalogue fails here instead of passing the
    // width checks on a few tools.
    ASSERT_GT(tools.size(), 600u);
    CindralLib::MakerMap makers;
    ASSERT_EQ(db.GetMakerList(makers), CindralLib::DBRESULT_OK);
    // The list's rows, as the main dialog makes them from the fetched tools.
    for (const CindralLib::ToolData& tool : tools) {
      // Each row is made with an empty string and the current time, in the order of the fetched
      // tools.
      rows.push_back(MakeToolListItem(tool, "", makers, std::time(nullptr)));
    }
  }

  std::vector<ToolListItem> rows;
};

TEST_F(SampleToolWidth, ThePreviewDrawsNoToolWiderThanItsStatedDiameters) {
  int drawn = 0;
  for (const ToolListItem& row : rows) {
    lumo::math::Poly outline;
    // The outline is traced at 0.01 over the whole tool. The largest vertex x is the widest point
    // and is held to kWidestRadiusPerDiameter times the widest diameter the catalogue states.
    lumo::cnc::ToolFromRecord(MakePreviewTool(row.tool)).GetOutline(outline, 0.01, lumo::cnc::kWholeTool);
    // An empty outline means the type is not drawn; it is skipped and not counted.
    if (outline.empty()) continue;  // a type the preview does not draw
    ++drawn;
    double widest = 0;
    for (const lumo::math::Vertex& vertex : outline) widest = std::max(widest, vertex.point.x);
    EXPECT_LE(widest, kWidestRadiusPerDiameter * WidestStatedDiameter(row.tool))
        << row.tool.ID << ", shank taper " << row.tool.SHANK_TAPERANGLE;
  }
  // More than 500 drawn tools guards against most outlines coming back empty and passing
  // unchecked.
  EXPECT_GT(drawn, 500);
}

TEST_F(SampleToolWidth, ThePlugInOutlinesNoToolWiderThanItsStatedDiameters) {
  platform::testing::TemporaryFolder dir;
  const IniSettings settings(dir.File("ini.txt"), nullptr);
  const std::string path = dir.File("convertToolFile.txt3");
  // Every row is marked for export, so the file must hold one record per row in the same order,
  // which lets record i be reported by the ID of rows[i].
  ASSERT_EQ(WriteCheckedTools(rows, std::vector<bool>(rows.size(), true), settings, path),
            ToolExportResult::Written);
  std::vector<chook::ToolFileRecord> records;
  ASSERT_TRUE(chook::ReadToolFile(path, records));
  ASSERT_EQ(records.size(), rows.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    chook::ToolFileRecord& r = records[i];
    // The profile points P0 to P11 are computed from the record read back, and the widest of their
    // x values is held to the same bound as the preview.
    chook::ComputeProfilePoints(r);
    double widest = 0;
    for (const chook::ProfilePoint& p :
         {r.P0, r.P1, r.P2, r.P3, r.P4, r.P5, r.P6, r.P7, r.P8, r.P9, r.P10, r.P11}) {
      widest = std::max(widest, p.x);
    }
    EXPECT_LE(widest, kWidestRadiusPerDiameter * WidestStatedDiameter(r))
        << rows[i].tool.ID << ", shank taper " << r.SHANK_TAPERANGLE;
  }
}

}  // namespace
}  // namespace browser
