#pragma once
// The records that the catalogue queries fill, and their containers.

#include <map>
#include <string>
#include <vector>

namespace CindralLib {

// One tool of the catalogue as the tool query returns it. Lengths and
// diameters in mm, angles in degrees.
struct ToolData {
  std::string ID;        // the tool's key
  int MANUFACTURER = 0;  // maker number, key of MakerData
  std::string NAME;
  std::string SERIES;
  std::string MODEL;
  std::string CODE;
  std::string URL;
  int TYPE = 0;      // tool-type code (GetToolTypeName)
  int MATERIAL = 0;  // tool-material code (GetToolMaterialName)
  int COATING = 0;
  std::string COATING_NAME;
  int STATUS = 0;           // catalogue status code
  std::string UPDATEDATE;   // YYYYMMDD
  std::string REGISTDATE;   // YYYYMMDD
  std::string RELEASEDATE;  // YYYYMMDD
  std::string COMMENT;
  std::string HOLDER_NAME;
  int HOLDER_MATERIAL = 0;  // MATERIAL when the catalogue holds 0
  int STRUCTURE = 0;
  double LENGTH = 0;          // overall length
  double SHOLDER_LENGTH = 0;  // length under the neck (spelled so)
  double FLUTE_LENGTH = 0;
  double DIA = 0;   // tool diameter
  double CRAD = 0;  // corner radius
  int FLUTE = 0;    // number of flutes
  double TAPER_ANGLE = 0;
  double TWIST_ANGLE = 0;  // helix angle
  double RAMPING_ANGLE = 0;
  double HELICAL_RAD = 0;
  double NECK_DIA = 0;
  double NECK_LENGTH = 0;
  double NECK_TAPERANGLE = 0;
  double NECK_RAD = 0;
  double NECK_ANGLE = 0;
  int SHANK_TYPE = 0;
  double SHANK_TAPERANGLE = 0;
  double SHANK_DIA = 0;
  std::string SHANK_SHAPE;
  // Work-material code (1 to 17) to the catalogue's adaptation value, non-zero
  // where it holds cutting conditions of this tool for that material.
  std::map<int, int> adaptation;
  // 1 general, 2 chamfer, 3 deburring; when all three are 0, key 1 holds 3.
  std::map<int, int> usefulness;
};

// One row of a cutting-condition table: a work material's recommended
// spindle speed (1/min), feeds (mm/min) and pitches (mm) for one tool.
struct CuttingCondition {
  std::string ID;
  std::string TOOL_ID;
  int WORKCODE = 0;  // work-material code
  int ADAPTATION = 0;
  int SPINDLE = 0;
  int FEED = 0;
  int FEED_Z = 0;
  double PITCH = 0;
  double PITCH_Z = 0;
  std::string COMMENT;
};

// One row of MAKER.
struct MakerData {
  int MANUFACTURER = 0;  // maker number
  std::string NAME_JP;
  std::string NAME_EN;
  std::string URL_JP;
  std::string URL_EN;
  std::string COMMENT;
};

// One row of WORK.
struct WorkData {
  int WORKCODE = 0;  // work-material code
  std::string NAME_JP;
  std::string NAME_EN;
  std::string COMMENT;
};

using ToolList = std::vector<ToolData>;
using MakerMap = std::map<int, MakerData>;                                 // by MANUFACTURER
using WorkMap = std::map<int, WorkData>;                                   // by WORKCODE
using CuttingConditionMap = std::map<int, std::vector<CuttingCondition>>;  // by work-material code

}  // namespace CindralLib
