// The catalogue queries of CCindralDBAccess: every statement the system sends.
#include <array>
#include <vector>

#include "dbaccess/CindralDBAccess.h"
#include "dbaccess/CodeTables.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Recordset.h"
#include "platform/text/CNumbers.h"

namespace CindralLib {
namespace {

using platform::odbc::Recordset;

// Left outer joins keep tools that lack parameter, adaptation or usefulness rows; those tables'
// columns come back null for them. Each statement appends its own clause after the final newline.
constexpr const char* kToolJoins =
    "from TOOL_ATTRIBUTE \n"
    "left outer join TOOL_PARAMETER on TOOL_ATTRIBUTE.ID = TOOL_PARAMETER.ID \n"
    "left outer join TOOL_ADAPTATION on TOOL_ATTRIBUTE.ID = TOOL_ADAPTATION.ID \n"
    "left outer join TOOL_USEFULLNESS on TOOL_ATTRIBUTE.ID = TOOL_USEFULLNESS.ID \n";

// The columns SearchTools reads before the work materials, in its reading order.
constexpr std::array<const char*, 38> kToolColumns = {"ID",
                                                      "MANUFACTURER",
                                                      "NAME",
                                                      "SERIES",
                                                      "MODEL",
                                                      "CODE",
                                                      "URL",
                                                      "TYPE",
                                                      "MATERIAL",
                                                      "COATING",
                                                      "COATING_NAME",
                                                      "COMMENT",
                                                      "STATUS",
                                                      "UPDATEDATE",
                                                      "REGISTDATE",
                                                      "RELEASEDATE",
                                                      "HOLDER_NAME",
                                                      "HOLDER_MATERIAL",
                                                      "STRUCTURE",
                                                      "LENGTH",
                                                      "SHOLDER_LENGTH",
                                                      "FLUTE_LENGTH",
                                                      "DIA",
                                                      "CRAD",
                                                      "FLUTE",
                                                      "TAPER_ANGLE",
                                                      "TWIST_ANGLE",
                                                      "RAMPING_ANGLE",
                                                      "HELICAL_RAD",
                                                      "NECK_DIA",
                                                      "NECK_TAPERANGLE",
                                                      "NECK_RAD",
                                                      "NECK_ANGLE",
                                                      "SHANK_TAPERANGLE",
                                                      "SHANK_DIA",
                                                      "SHANK_TYPE",
                                                      "SHANK_SHAPE",
                                                      "NECK_LENGTH"};

// Every column SearchTools reads, in its reading order.
const std::vector<const char*>& ToolColumnNames() {
  // Built once on first use. The order is the 38 tool columns, then one column per work material,
  // then the three usefulness columns, and it must match ReadTool read for read: a name added here
  // without a read there shifts every later field.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all(kToolColumns.begin(), kToolColumns.end());
    for (const WorkMaterialCode& work : kWorkMaterials) all.push_back(work.column);
    for (const char* name : {"GENERAL", "CHAMFER", "DEBURRING"}) all.push_back(name);
    return all;
  }();
  return names;
}

// In the order GetToolAdaptation reads the fields of a cutting condition.
constexpr std::array<const char*, 10> kConditionColumns = {
    "ID", "TOOL_ID", "ADAPTATION", "SPINDLE", "FEED", "PITCH_Z", "PITCH", "COMMENT", "WORKCODE", "FEED_Z"};

// Column indices of one result, looked up once on its first row.
class ColumnIndices {
 public:
  // Only the first call looks the names up; the calls for later rows return at once, so one
  // ColumnIndices serves one result with one name list.
  template <typename Names>
  void Resolve(const Recordset& recordset, const Names& names) {
    if (!indices_.empty()) return;
    for (const char* name : names) indices_.push_back(recordset.ColumnIndex(name));
  }
  // Unchecked: `i` must be below the number of names resolved.
  int operator[](size_t i) const { return indices_[i]; }

 private:
  std::vector<int> indices_;
};

// Reads the columns of the current row one after the other, in resolved order.
class RowReader {
 public:
  // Holds references to the recordset and the indices and starts at the first resolved column, so
  // a fresh reader is made for each row and each call takes the next column.
  RowReader(Recordset& recordset, const ColumnIndices& columns) : recordset_(recordset), columns_(columns) {}
  const std::string& Text() { return recordset_.FieldValue(columns_[next_++]); }
  int Int() { return platform::text::Atoi(Text()); }
  double Double() { return platform::text::Atof(Text()); }

 private:
  Recordset& recordset_;
  const ColumnIndices& columns_;
  size_t next_ = 0;
};

// Each Text, Int or Double call consumes one column in ToolColumnNames order, so the reads here
// and that list must stay aligned.
ToolData ReadTool(RowReader& row) {
  ToolData tool;
  tool.ID = row.Text();
  tool.MANUFACTURER = row.Int();
  tool.NAME = row.Text();
  tool.SERIES = row.Text();
  tool.MODEL = row.Text();
  tool.CODE = row.Text();
  tool.URL = row.Text();
  tool.TYPE = row.Int();
  tool.MATERIAL = row.Int();
  tool.COATING = row.Int();
  tool.COATING_NAME = row.Text();
  tool.COMMENT = row.Text();
  tool.STATUS = row.Int();
  tool.UPDATEDATE = row.Text();
  tool.REGISTDATE = row.Text();
  tool.RELEASEDATE = row.Text();
  tool.HOLDER_NAME = row.Text();
  tool.HOLDER_MATERIAL = row.Int();
  // A holder material of 0 takes the tool's own material: MATERIAL 1 with HOLDER_MATERIAL 0 gives
  // a holder material of 1.
  if (tool.HOLDER_MATERIAL == 0) tool.HOLDER_MATERIAL = tool.MATERIAL;
  tool.STRUCTURE = row.Int();
  tool.LENGTH = row.Double();
  tool.SHOLDER_LENGTH = row.Double();
  tool.FLUTE_LENGTH = row.Double();
  tool.DIA = row.Double();
  tool.CRAD = row.Double();
  tool.FLUTE = row.Int();
  tool.TAPER_ANGLE = row.Double();
  tool.TWIST_ANGLE = row.Double();
  tool.RAMPING_ANGLE = row.Double();
  tool.HELICAL_RAD = row.Double();
  tool.NECK_DIA = row.Double();
  tool.NECK_TAPERANGLE = row.Double();
  tool.NECK_RAD = row.Double();
  tool.NECK_ANGLE = row.Double();
  tool.SHANK_TAPERANGLE = row.Double();
  tool.SHANK_DIA = row.Double();
  tool.SHANK_TYPE = row.Int();
  tool.SHANK_SHAPE = row.Text();
  tool.NECK_LENGTH = row.Double();
  // One adaptation value per work-material code, read from that material's column.
  for (const WorkMaterialCode& work : kWorkMaterials) tool.adaptation[work.code] = row.Int();
  // Keys 1, 2 and 3 take the GENERAL, CHAMFER and DEBURRING columns in that order.
  for (int key = 1; key <= 3; ++key) tool.usefulness[key] = row.Int();
  // When all three read 0, key 1 is set to 3, so every tool ends with at least one nonzero
  // usefulness.
  if (tool.usefulness[1] == 0 && tool.usefulness[2] == 0 && tool.usefulness[3] == 0) tool.usefulness[1] = 3;
  return tool;
}

}  // namespace

// Folds every failure into CANNOTCONNECT: an OpenRecordset result of SQLEXECERROR is not passed
// on, so callers of the query methods see only 0 or 1. Rows handled before a read failure stay in
// the caller's output, and the recordset is closed on both the success and the failure path.
int CCindralDBAccess::ReadRows(Recordset& recordset, const std::string& sql,
                               const std::function<void(Recordset&)>& readRow) {
  if (!IsOpen()) return CANNOTCONNECT;
  if (OpenRecordset(sql, recordset) != DBRESULT_OK) return CANNOTCONNECT;
  try {
    while (!recordset.IsEOF()) {
      readRow(recordset);
      recordset.MoveNext();
    }
  } catch (const platform::odbc::DBException& error) {
    RecordError(error);
    recordset.Close();
    return CANNOTCONNECT;
  }
  recordset.Close();
  return DBRESULT_OK;
}

int CCindralDBAccess::GetToolCount(const std::string& condition, int& count) {
  if (!IsOpen()) return CANNOTCONNECT;
  Recordset recordset(*database);
  bool first = true;
  // Starts from the caller's value, so an empty result leaves `count` as it was; with `count` 7
  // and a RESULT of 12, `count` becomes 12 only once the read succeeds.
  int result = count;
  const int rc =
      ReadRows(recordset, std::string("select count(TOOL_ATTRIBUTE.ID) as RESULT ") + kToolJoins + condition,
               [&](Recordset& rs) {
                 // Only the first row is read; any further rows are skipped.
                 if (!first) return;
                 first = false;
                 result = platform::text::Atoi(rs.FieldValue(rs.ColumnIndex("RESULT")));
               });
  // Written only on success, so a failed query leaves the caller's count as it was.
  if (rc == DBRESULT_OK) count = result;
  return rc;
}

int CCindralDBAccess::SearchTools(const std::string& prefix, const std::string& condition, ToolList& tools) {
  if (!IsOpen()) return CANNOTCONNECT;
  Recordset recordset(*database);
  ColumnIndices columns;
  // The statement is "select", the prefix, "*", then the joins and the condition; with prefix "top
  // 10" it begins "select top 10 *". Column positions are looked up by name on the first row.
  return ReadRows(recordset, "select " + prefix + " * \n" + kToolJoins + condition, [&](Recordset& rs) {
    columns.Resolve(rs, ToolColumnNames());
    RowReader row(rs, columns);
    tools.push_back(ReadTool(row));
  });
}

int CCindralDBAccess::GetMakerList(MakerMap& makers) {
  if (!IsOpen()) return CANNOTCONNECT;
  Recordset recordset(*database);
  ColumnIndices columns;
  // Entries are keyed by MANUFACTURER, so a repeated code keeps the last row read.
  return ReadRows(recordset, "select * from MAKER ", [&](Recordset& rs) {
    columns.Resolve(rs, std::array{"MANUFACTURER", "NAME_JP", "NAME_EN", "URL_JP", "URL_EN", "COMMENT"});
    RowReader row(rs, columns);
    MakerData maker;
    maker.MANUFACTURER = row.Int();
    maker.NAME_JP = row.Text();
    maker.NAME_EN = row.Text();
    maker.URL_JP = row.Text();
    maker.URL_EN = row.Text();
    maker.COMMENT = row.Text();
    makers[maker.MANUFACTURER] = std::move(maker);
  });
}

int CCindralDBAccess::GetWorkList(WorkMap& works) {
  if (!IsOpen()) return CANNOTCONNECT;
  Recordset recordset(*database);
  ColumnIndices columns;
  // Keyed by WORKCODE; a repeated code keeps the last row read.
  return ReadRows(recordset, "select * from WORK ", [&](Recordset& rs) {
    columns.Resolve(rs, std::array{"WORKCODE", "NAME_JP", "NAME_EN", "COMMENT"});
    RowReader row(rs, columns);
    WorkData work;
    work.WORKCODE = row.Int();
    work.NAME_JP = row.Text();
    work.NAME_EN = row.Text();
    work.COMMENT = row.Text();
    works[work.WORKCODE] = std::move(work);
  });
}

// Works in two queries. The tool's TOOL_ADAPTATION row gives the work-material codes whose column
// is nonzero. Then one select per code reads that code's condition table, and the selects are
// joined with union all.
int CCindralDBAccess::GetToolAdaptation(const std::string& toolId, CuttingConditionMap& conditions) {
  if (!IsOpen()) return CANNOTCONNECT;
  std::vector<int> codes;
  {
    // The enclosing scope destroys this recordset before the second query's recordset is made.
    Recordset recordset(*database);
    recordset.SetTextParameters({toolId});
    bool first = true;
    const int rc = ReadRows(recordset, "select * from TOOL_ADAPTATION where ID = ? ", [&](Recordset& rs) {
      // Only the first TOOL_ADAPTATION row counts.
      if (!first) return;
      first = false;
      for (const WorkMaterialCode& work : kWorkMaterials) {
        if (platform::text::Atoi(rs.FieldValue(rs.ColumnIndex(work.column))) != 0) codes.push_back(work.code);
      }
    });
    if (rc != DBRESULT_OK) return rc;
  }
  // No adaptation row, or one whose columns are all 0, ends here with success and `conditions`
  // untouched.
  if (codes.empty()) return DBRESULT_OK;

  std::string sql;
  // For codes {1, 3} this builds two selects joined by "union all", each with one "?" marker. The
  // at() lookup finds every code, since both the codes and workTableNames come from
  // kWorkMaterials.
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) sql += "union all \n";
    sql += "select ID, TOOL_ID, ADAPTATION, SPINDLE, FEED, PITCH_Z, PITCH, COMMENT, WORKCODE, FEED_Z from " +
           workTableNames.at(codes[i]) + " where TOOL_ID = ? \n";
  }
  // The order by applies to the whole union, not to each select.
  sql += "order by ADAPTATION, SPINDLE, FEED, COMMENT \n";
  Recordset recordset(*database);
  // One copy of toolId per select, binding each "?" in turn.
  recordset.SetTextParameters(std::vector<std::string>(codes.size(), toolId));
  ColumnIndices columns;
  return ReadRows(recordset, sql, [&](Recordset& rs) {
    columns.Resolve(rs, kConditionColumns);
    RowReader row(rs, columns);
    CuttingCondition condition;
    condition.ID = row.Text();
    condition.TOOL_ID = row.Text();
    condition.ADAPTATION = row.Int();
    condition.SPINDLE = row.Int();
    condition.FEED = row.Int();
    condition.PITCH_Z = row.Double();
    condition.PITCH = row.Double();
    condition.COMMENT = row.Text();
    condition.WORKCODE = row.Int();
    condition.FEED_Z = row.Int();
    // Grouped by the row's WORKCODE column rather than by the table the row came from.
    conditions[condition.WORKCODE].push_back(std::move(condition));
  });
}

}  // namespace CindralLib
