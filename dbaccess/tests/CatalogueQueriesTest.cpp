// The five catalogue queries against the live sample catalogue. The tools of
// maker 9 whose IDs start with "BW-1/4'" and "BW-HM-" are the sample's fixed
// fixtures (catalogue/generate.py, special_tools).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/testing/LiveCatalogue.h"

using namespace CindralLib;

namespace {

// This fixture's ID holds a single quote. The search tests reach it only through like patterns
// that end before the quote, while GetToolAdaptation receives the full ID as its key.
constexpr const char* kQuoteTool = "BW-1/4'-EM4";

class CatalogueQueries : public CindralLib::testing::LiveCatalogue {
 protected:
  // The base class skips the test when no server is configured, so returning here avoids a
  // connect; the ASSERT stops the test when the connect fails.
  void SetUp() override {
    LiveCatalogue::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(db_.Connect(), DBRESULT_OK) << db_.GetLastErrorText();
  }

  // Returns a pointer into tools that stays valid only while the list is unchanged, or null when
  // no tool has the ID.
  const ToolData* Find(const ToolList& tools, const std::string& id) {
    const auto found =
        std::find_if(tools.begin(), tools.end(), [&](const ToolData& t) { return t.ID == id; });
    return found == tools.end() ? nullptr : &*found;
  }

  CCindralDBAccess db_;
};

TEST_F(CatalogueQueries, CountAndSearchReadTheWholeCatalogue) {
  int count = -1;
  ASSERT_EQ(db_.GetToolCount("", count), DBRESULT_OK);
  // The sample catalogue holds 644 tools, a figure that the later tests reuse.
  EXPECT_EQ(count, 644);
  ToolList tools;
  ASSERT_EQ(db_.SearchTools("", "", tools), DBRESULT_OK);
  ASSERT_EQ(tools.size(), 644u);
  for (const ToolData& tool : tools) {
    EXPECT_EQ(tool.adaptation.size(), 17u) << tool.ID;
    EXPECT_EQ(tool.usefulness.size(), 3u) << tool.ID;
    EXPECT_GT(tool.DIA, 0) << tool.ID;
    // Comparing the two booleans checks that HOLDER_MATERIAL is 0 exactly when MATERIAL is 0.
    EXPECT_NE(tool.HOLDER_MATERIAL == 0, tool.MATERIAL != 0) << tool.ID;
  }
  int where = -1;
  // The condition text is appended after the joins, so a column name is qualified with its table
  // where needed.
  ASSERT_EQ(db_.GetToolCount("where TOOL_ATTRIBUTE.MANUFACTURER = 9 and TYPE = 100", where), DBRESULT_OK);
  EXPECT_GT(where, 3);
  EXPECT_LT(where, count);
  // A condition in Japanese travels as it is: every ball type is named so.
  int balls = -1;
  ASSERT_EQ(db_.GetToolCount("where NAME like '%ボール%'", balls), DBRESULT_OK);
  int ballTypes = -2;
  ASSERT_EQ(db_.GetToolCount("where TYPE in (200, 201, 202, 203, 402)", ballTypes), DBRESULT_OK);
  EXPECT_GT(balls, 0);
  // The counts match only if every tool of types 200 to 203 and 402 carries the name in the like
  // pattern, and no other tool does.
  EXPECT_EQ(balls, ballTypes);
}

TEST_F(CatalogueQueries, NoLongNecksNeckIsWiderThanItsShank) {
  // Measured as the preview draws the neck: its radius widens by tan(angle) per unit of height
  // from the top of the flutes to the shoulder.
  ToolList tools;
  // The long-neck types: square 101, ball 201, lolipop 204 and radius 301.
  ASSERT_EQ(db_.SearchTools("", "where TYPE in (101, 201, 204, 301)", tools), DBRESULT_OK);
  ASSERT_GT(tools.size(), 100u);
  for (const ToolData& t : tools) {
    // With a NECK_DIA of 4, a taper of 1 degree and 20 mm from the flutes to the shoulder, the
    // neck end is 2 + 0.01746 × 20 ≈ 2.35, which must not exceed the shank radius.
    const double neckEnd = t.NECK_DIA / 2 + std::tan(t.NECK_TAPERANGLE * std::numbers::pi / 180) *
                                                (t.SHOLDER_LENGTH - t.FLUTE_LENGTH);
    EXPECT_LE(neckEnd, t.SHANK_DIA / 2) << t.ID << ", neck taper " << t.NECK_TAPERANGLE;
  }
}

TEST_F(CatalogueQueries, ToolStatementsReachTheServerByteForByte) {
  // The condition compares the text the server received before it with the
  // expected head and joins, so a count of every tool means an exact match.
  const std::string joins =
      "from TOOL_ATTRIBUTE \n"
      "left outer join TOOL_PARAMETER on TOOL_ATTRIBUTE.ID = TOOL_PARAMETER.ID \n"
      "left outer join TOOL_ADAPTATION on TOOL_ATTRIBUTE.ID = TOOL_ADAPTATION.ID \n"
      "left outer join TOOL_USEFULLNESS on TOOL_ATTRIBUTE.ID = TOOL_USEFULLNESS.ID \n";
  // The condition holds only when the first head.size() characters of the statement the server is
  // running equal head. Any difference fails every row and the count drops to 0.
  const auto sentBefore = [](const std::string& head) {
    return "where left(current_query(), " + std::to_string(head.size()) + ") = '" + head + "'";
  };
  const std::string countHead = "select count(TOOL_ATTRIBUTE.ID) as RESULT " + joins;
  int count = -1;
  ASSERT_EQ(db_.GetToolCount(sentBefore(countHead), count), DBRESULT_OK);
  EXPECT_EQ(count, 644);
  for (const std::string prefix : {"", "distinct"}) {
    // An empty prefix gives "select  * ", with two blanks, the same text as kAllTools in the
    // benchmark.
    const std::string searchHead = "select " + prefix + " * \n" + joins;  // empty: two blanks
    ToolList tools;
    ASSERT_EQ(db_.SearchTools(prefix, sentBefore(searchHead), tools), DBRESULT_OK) << prefix;
    EXPECT_EQ(tools.size(), 644u) << prefix;
  }
}

TEST_F(CatalogueQueries, SearchToolsReadsEveryFieldOfAFixture) {
  ToolList tools;
  ASSERT_EQ(db_.SearchTools("", "where TOOL_ATTRIBUTE.ID like 'BW-1/4%'", tools), DBRESULT_OK);
  ASSERT_EQ(tools.size(), 1u);
  const ToolData& t = tools[0];
  EXPECT_EQ(t.ID, kQuoteTool);
  EXPECT_EQ(t.MANUFACTURER, 9);
  EXPECT_EQ(t.NAME, "1/4\" Square End Mill 4FL");
  EXPECT_EQ(t.SERIES, "BW Imperial");
  EXPECT_EQ(t.MODEL, "EM4-250");
  // A NULL text and an empty text both read as "".
  EXPECT_EQ(t.CODE, "");  // NULL
  EXPECT_EQ(t.URL, "");   // empty
  EXPECT_EQ(t.TYPE, 100);
  EXPECT_EQ(t.MATERIAL, 1);
  EXPECT_EQ(t.COATING, 1);
  EXPECT_EQ(t.COATING_NAME, "TiAlN");
  EXPECT_EQ(t.STATUS, 1);
  EXPECT_EQ(t.UPDATEDATE, "20240401");
  EXPECT_EQ(t.REGISTDATE, "20240301");
  EXPECT_EQ(t.RELEASEDATE, "20240315");
  EXPECT_EQ(t.HOLDER_MATERIAL, 1);  // 0 in the catalogue: the tool's material
  // The numeric text is parsed as a double, so trailing zeros do not matter.
  EXPECT_DOUBLE_EQ(t.DIA, 6.35);    // delivered as "6.350"
  EXPECT_DOUBLE_EQ(t.SHANK_DIA, 6.35);
  EXPECT_DOUBLE_EQ(t.FLUTE_LENGTH, 19.05);
  EXPECT_DOUBLE_EQ(t.LENGTH, 63.5);
  EXPECT_DOUBLE_EQ(t.TWIST_ANGLE, 30);
  EXPECT_DOUBLE_EQ(t.NECK_DIA, 0);  // NULL
  EXPECT_EQ(t.FLUTE, 4);
  EXPECT_EQ(t.SHANK_SHAPE, "ストレート");
  EXPECT_EQ(t.adaptation.at(2), 1);
  EXPECT_EQ(t.adaptation.at(10), 2);
  EXPECT_EQ(t.adaptation.at(1) + t.adaptation.at(11) + t.adaptation.at(17), 0);
  // One flag is set, so the general-use fallback does not apply and key 1 stays 0.
  EXPECT_EQ(t.usefulness, (std::map<int, int>{{1, 0}, {2, 1}, {3, 0}}));  // CHAMFER only
}

TEST_F(CatalogueQueries, HolderMaterialAndUsefulnessFallBackWhereTheCatalogueHoldsZeroOrNull) {
  ToolList tools;
  ASSERT_EQ(db_.SearchTools("", "where TOOL_ATTRIBUTE.ID like 'BW-HM-%' order by TOOL_ATTRIBUTE.ID", tools),
            DBRESULT_OK);
  ASSERT_EQ(tools.size(), 2u);
  // The fallback when all three flags are 0, or when there is no usefulness row and NULL reads as
  // 0.
  const std::map<int, int> generalOnly{{1, 3}, {2, 0}, {3, 0}};
  EXPECT_EQ(tools[0].ID, "BW-HM-NULL");  // HOLDER_MATERIAL NULL, no usefulness row
  // A NULL HOLDER_MATERIAL reads as 0 and falls back to this tool's MATERIAL, which is 2.
  EXPECT_EQ(tools[0].HOLDER_MATERIAL, 2);
  EXPECT_EQ(tools[0].usefulness, generalOnly);
  EXPECT_EQ(tools[1].ID, "BW-HM-SET");  // HOLDER_MATERIAL 2 on a carbide tool, flags all 0
  EXPECT_EQ(tools[1].HOLDER_MATERIAL, 2);
  EXPECT_EQ(tools[1].MATERIAL, 1);
  // A non-zero HOLDER_MATERIAL is kept even when it differs from MATERIAL.
  EXPECT_EQ(tools[1].usefulness, generalOnly);
}

TEST_F(CatalogueQueries, SearchToolsAppendsAndTheFirstColumnOfANameWins) {
  ToolList tools(1);
  tools[0].ID = "kept";
  ASSERT_EQ(db_.SearchTools("", "where TOOL_ATTRIBUTE.ID = 'nothing like this'", tools), DBRESULT_OK);
  // A search with no matching rows appends nothing and leaves the element already in the list in
  // place.
  ASSERT_EQ(tools.size(), 1u);
  // The prefix puts a TYPE with a fraction before the table's own TYPE column.
  ASSERT_EQ(db_.SearchTools("101.0 as TYPE, 'x' as ID,", "where TOOL_ATTRIBUTE.ID like 'BW-HM-%'", tools),
            DBRESULT_OK);
  ASSERT_EQ(db_.SearchTools("", "where TOOL_ATTRIBUTE.ID like 'BW-1/4%'", tools), DBRESULT_OK);
  // The sizes add up as 1 kept + 2 BW-HM tools + 1 quote tool = 4, with the BW-HM tools at indexes
  // 1 and 2.
  ASSERT_EQ(tools.size(), 4u);
  EXPECT_EQ(tools[0].ID, "kept");
  EXPECT_EQ(tools[1].TYPE, 101);
  EXPECT_EQ(tools[1].ID, "x");
  EXPECT_EQ(tools[3].ID, kQuoteTool);
  EXPECT_EQ(tools[3].TYPE, 100);
}

TEST_F(CatalogueQueries, PagedFetchReadsTenToolsAPageInDiameterOrder) {
  ToolList all;
  // Ordering by ID after DIA makes the order total, so pages neither repeat nor skip tools that
  // share a diameter.
  ASSERT_EQ(db_.SearchTools("", "where TOOL_ATTRIBUTE.MANUFACTURER = 3 order by DIA, TOOL_ATTRIBUTE.ID", all),
            DBRESULT_OK);
  ToolList paged;
  for (size_t offset = 0; offset < all.size(); offset += 10) {
    const size_t before = paged.size();
    ASSERT_EQ(
        db_.SearchTools("",
                        "where TOOL_ATTRIBUTE.MANUFACTURER = 3 order by DIA, TOOL_ATTRIBUTE.ID offset " +
                            std::to_string(offset) + " rows fetch next 10 rows only",
                        paged),
        DBRESULT_OK);
    // With 23 tools, the offsets 0, 10 and 20 add 10, 10 and 3 tools.
    EXPECT_EQ(paged.size() - before, std::min<size_t>(10, all.size() - offset));
  }
  ASSERT_EQ(paged.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(paged[i].ID, all[i].ID);
  EXPECT_TRUE(std::is_sorted(paged.begin(), paged.end(), [](auto& a, auto& b) { return a.DIA < b.DIA; }));
}

TEST_F(CatalogueQueries, RejectedConditionReturnsOneAndLeavesTheResultUntouched) {
  int count = 42;
  // A rejected statement also returns CANNOTCONNECT and leaves count unchanged. 42703 is the
  // SQLSTATE of an undefined column, and 42601 that of a syntax error.
  EXPECT_EQ(db_.GetToolCount("where NO_SUCH_COLUMN = 1", count), CANNOTCONNECT);
  EXPECT_EQ(count, 42);
  EXPECT_NE(db_.GetLastErrorState().find("State:42703"), std::string::npos) << db_.GetLastErrorState();
  ToolList tools(2);
  EXPECT_EQ(db_.SearchTools("", "where order by", tools), CANNOTCONNECT);
  EXPECT_EQ(tools.size(), 2u);
  EXPECT_NE(db_.GetLastErrorState().find("State:42601"), std::string::npos) << db_.GetLastErrorState();
  // The connection stays open after a rejected statement, and the next query succeeds.
  EXPECT_TRUE(db_.IsOpen());
  EXPECT_EQ(db_.GetToolCount("", count), DBRESULT_OK);
  EXPECT_EQ(count, 644);
}

TEST_F(CatalogueQueries, MakerListKeepsTheLastRowOfANumberAndWhatTheMapHeld) {
  MakerMap makers;
  makers[77].NAME_EN = "kept";
  ASSERT_EQ(db_.GetMakerList(makers), DBRESULT_OK);
  // The 10 entries include key 77, which the catalogue does not overwrite.
  EXPECT_EQ(makers.size(), 10u);
  EXPECT_EQ(makers[77].NAME_EN, "kept");
  // Maker number 5 has two rows, and the values of the second row remain.
  EXPECT_EQ(makers[5].NAME_JP, "株式会社ハヤセ");  // renamed: the second row of number 5
  EXPECT_EQ(makers[5].NAME_EN, "Hayase Corporation");
  EXPECT_EQ(makers[5].COMMENT, "");
  EXPECT_EQ(makers[1].MANUFACTURER, 1);
  EXPECT_EQ(makers[1].NAME_JP, "株式会社アサヒナ工具製作所");
  EXPECT_EQ(makers[1].URL_JP, "https://www.asahina-tools.example.jp/");
  EXPECT_EQ(makers[7].URL_EN, "");
}

TEST_F(CatalogueQueries, WorkListHoldsTheSeventeenMaterials) {
  WorkMap works;
  ASSERT_EQ(db_.GetWorkList(works), DBRESULT_OK);
  ASSERT_EQ(works.size(), 17u);
  // The map is keyed by WORKCODE, so begin() holds the lowest code.
  EXPECT_EQ(works.begin()->first, 1);
  EXPECT_EQ(works[13].WORKCODE, 13);
  EXPECT_EQ(works[13].NAME_JP, "アルミニウム合金");
  EXPECT_EQ(works[13].NAME_EN, "Aluminium Alloy");
  EXPECT_EQ(works[9].COMMENT, "");
}

TEST_F(CatalogueQueries, ToolAdaptationReadsEveryListedTableInOneOrderedStatementAndAppends) {
  CuttingConditionMap conditions;
  conditions[5].emplace_back();  // another material's list stays as it is
  ASSERT_EQ(db_.GetToolAdaptation(kQuoteTool, conditions), DBRESULT_OK);
  // Only materials with a non-zero adaptation are read, 2 and 10 here, plus the key 5 that was
  // already in the map.
  ASSERT_EQ(conditions.size(), 3u);
  struct Row {
    int adaptation, spindle, feed;
    const char* comment;
  };
  const std::map<int, std::vector<Row>> expected = {
      {2,
       {{1, 5000, 800, ""}, {1, 5000, 1200, "荒加工"}, {1, 6000, 900, "仕上げ"}, {2, 4000, 600, "溝加工"}}},
      {10, {{2, 3500, 500, "仕上げ"}, {2, 3500, 500, "荒加工"}, {3, 3000, 400, ""}}},
  };
  for (const auto& [code, rows] : expected) {
    const auto& list = conditions.at(code);
    ASSERT_EQ(list.size(), rows.size()) << code;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(list[i].TOOL_ID, kQuoteTool);
      EXPECT_EQ(list[i].WORKCODE, code);
      EXPECT_EQ(list[i].ADAPTATION, rows[i].adaptation) << code << "/" << i;
      EXPECT_EQ(list[i].SPINDLE, rows[i].spindle) << code << "/" << i;
      EXPECT_EQ(list[i].FEED, rows[i].feed) << code << "/" << i;
      EXPECT_EQ(list[i].COMMENT, rows[i].comment) << code << "/" << i;
      // FEED_Z is a quarter of FEED in this fixture: 800 gives 200 and 1200 gives 300.
      EXPECT_EQ(list[i].FEED_Z, rows[i].feed / 4);
      EXPECT_DOUBLE_EQ(list[i].PITCH, 0.635);
      EXPECT_DOUBLE_EQ(list[i].PITCH_Z, 6.35);
      EXPECT_FALSE(list[i].ID.empty());
    }
  }
  EXPECT_EQ(conditions[5].size(), 1u);
  // A second call appends to the same lists: 4 rows become 8 and 3 rows become 6.
  ASSERT_EQ(db_.GetToolAdaptation(kQuoteTool, conditions), DBRESULT_OK);
  EXPECT_EQ(conditions[2].size(), 8u);
  EXPECT_EQ(conditions[10].size(), 6u);
}

TEST_F(CatalogueQueries, ToolAdaptationWithoutListedMaterialsLeavesTheMapUntouched) {
  // All 17 columns 0, no TOOL_ADAPTATION row, no such tool, and a key that would match every row if
  // it were written into the statement instead of bound.
  for (const char* id : {"BW-HM-NULL", "AS-100-0068", "no such tool", "' or ''='"}) {
    CuttingConditionMap conditions;
    ASSERT_EQ(db_.GetToolAdaptation(id, conditions), DBRESULT_OK) << id;
    EXPECT_TRUE(conditions.empty()) << id;
  }
}

}  // namespace
