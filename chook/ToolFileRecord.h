#pragma once
// One tool of the tool file as the plug-in reads it, with the key points of
// its half-section profile. Lengths in mm, angles in degrees.

#include <string>

namespace chook {

// A point of the half-section: x the distance from the tool axis, y the height
// above the tip (mm).
struct ProfilePoint {
  double x = 0.0;
  double y = 0.0;
};

// The field names are those of the catalogue and the tool file.
struct ToolFileRecord {
  // Catalogue line.
  int MANUFACTURER = 0;
  std::string NAME;
  std::string SERIES;
  std::string MODEL;
  std::string CODE;
  std::string URL;
  int TYPE = 0;
  int MATERIAL = 0;
  int COATING = 0;
  std::string COATING_NAME;
  int imageNumber = 0;
  std::string extraText1;
  std::string extraText2;
  std::string extraText3;
  std::string extraText4;

  // Shape line.
  double LENGTH = 0.0;
  double shoulderLength = 0.0;  // height where the neck ends and the shank begins
  double FLUTE_LENGTH = 0.0;
  double DIA = 0.0;
  double CRAD = 0.0;
  int FLUTE = 0;
  double TAPER_ANGLE = 0.0;
  double TWIST_ANGLE = 0.0;
  double RAMPING_ANGLE = 0.0;
  double HELICAL_RAD = 0.0;
  double NECK_DIA = 0.0;
  double NECK_LENGTH = 0.0;
  double NECK_TAPERANGLE = 0.0;
  double NECK_RAD = 0.0;
  double NECK_ANGLE = 0.0;
  int SHANK_TYPE = 0;
  double SHANK_TAPERANGLE = 0.0;
  double SHANK_DIA = 0.0;
  std::string SHANK_SHAPE;

  // Cutting-data line: feeds in mm/min, spindle speed in rpm.
  int feedRate = 0;
  int plungeRate = 0;
  int retractRate = 0;
  int spindleSpeed = 0;
  double holderDiameter = 0.0;
  double holderLength = 0.0;

  // Profile points, filled by ComputeProfilePoints.
  ProfilePoint P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11;
};

}  // namespace chook
