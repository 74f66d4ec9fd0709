#pragma once
// Writes tool files in the browser's byte layout for the plug-in's tests and
// benchmark: CP932, CR LF before each line, no line end after the last.

#include <cstdio>
#include <string>
#include <vector>

#include "chook/ToolFileRecord.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/text/CodePage.h"

namespace chook::fixture {

// The three lines of one tool, each a list of fields (CP932 bytes).
struct ToolLines {
  std::vector<std::string> catalogue;
  std::vector<std::string> shape;
  std::vector<std::string> cutting;
};

inline std::string Line(const char* tag, const std::vector<std::string>& fields) {
  std::string line = tag;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    line += (i == 0 ? "" : "'") + fields[i];
  }
  return line;
}

inline std::string FileBytes(const std::vector<ToolLines>& tools) {
  std::string bytes;
  for (const ToolLines& tool : tools) {
    bytes += "\r\n" + Line("100 - '", tool.catalogue);
    bytes += "\r\n" + Line("200 - '", tool.shape);
    bytes += "\r\n" + Line("300 - '", tool.cutting);
  }
  return bytes;
}

inline std::string G(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

inline std::string D(int value) { return std::to_string(value); }

// The lines the browser writes for a tool with the record's values.
inline ToolLines LinesOf(const ToolFileRecord& r) {
  using platform::text::Utf8ToCp932;
  return ToolLines{{"KEY", D(r.MANUFACTURER), Utf8ToCp932(r.NAME), r.SERIES, r.MODEL, r.CODE, r.URL,
                    D(r.TYPE), D(r.MATERIAL), D(r.COATING), r.COATING_NAME, "IMAGE "},
                   {"KEY",
                    G(r.LENGTH),
                    G(r.shoulderLength),
                    G(r.FLUTE_LENGTH),
                    G(r.DIA),
                    G(r.CRAD),
                    D(r.FLUTE),
                    G(r.TAPER_ANGLE),
                    G(r.TWIST_ANGLE),
                    G(r.RAMPING_ANGLE),
                    G(r.HELICAL_RAD),
                    G(r.NECK_DIA),
                    G(r.NECK_LENGTH),
                    G(r.NECK_TAPERANGLE),
                    G(r.NECK_RAD),
                    G(r.NECK_ANGLE),
                    D(r.SHANK_TYPE),
                    G(r.SHANK_TAPERANGLE),
                    G(r.SHANK_DIA),
                    r.SHANK_SHAPE},
                   {G(r.feedRate), G(r.plungeRate), G(r.retractRate), G(r.spindleSpeed), G(r.holderDiameter),
                    G(r.holderLength)}};
}

// A tool file in a temporary folder of its own, removed again with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes) { platform::testing::WriteBytes(path_, bytes); }
  const std::string& Path() const { return path_; }

 private:
  platform::testing::TemporaryFolder folder_{"chook"};
  std::string path_ = folder_.File("convertToolFile.txt3");
};

}  // namespace chook::fixture
