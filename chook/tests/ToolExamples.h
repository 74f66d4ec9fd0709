#pragma once
// Example tools shared by the plug-in's tests.

#include "chook/ToolFileRecord.h"

namespace chook::examples {

// The flat end mill with a neck: DIA 10, flute 20, neck 9.5 x 10, shoulder
// 35, length 75, shank 10; custom because of its neck.
inline ToolFileRecord NeckedFlatEndmill() {
  ToolFileRecord r;
  r.NAME = "EM10";
  r.TYPE = 100;
  r.LENGTH = 75;
  r.shoulderLength = 35;
  r.FLUTE_LENGTH = 20;
  r.DIA = 10;
  r.FLUTE = 4;
  r.NECK_DIA = 9.5;
  r.NECK_LENGTH = 10;
  r.SHANK_DIA = 10;
  r.feedRate = 1200;
  r.plungeRate = 600;
  r.retractRate = 2000;
  r.spindleSpeed = 8000;
  r.holderDiameter = 20;
  r.holderLength = 25;
  return r;
}

// A tool of `type` without neck: shoulder at the flute end.
inline ToolFileRecord PlainTool(int type, double dia = 6, double crad = 0) {
  ToolFileRecord r = NeckedFlatEndmill();
  r.NAME = "T" + std::to_string(type);
  r.TYPE = type;
  r.DIA = dia;
  r.CRAD = crad;
  r.NECK_DIA = dia;
  r.NECK_LENGTH = 0;
  r.SHANK_DIA = dia;
  r.shoulderLength = r.FLUTE_LENGTH;
  return r;
}

}  // namespace chook::examples
