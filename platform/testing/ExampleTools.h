#pragma once
// The example tools of the preview, solid and benchmark code. Each works for any tool record
// with the library's field names (norqs::Tool, lumo::cnc::Tool), so this header needs neither;
// lengths in millimetres.

namespace platform::testing {

// A ball end mill (shape 102) of 10 mm with a neck: flutes to 20 mm, neck of 9.4 mm to 30 mm,
// shank of 10 mm to 75 mm.
template <typename Tool>
Tool BallEndMill() {
  Tool tool;
  tool.shapeCode = 102;
  tool.diameter = 10.0;
  tool.fluteLength = 20.0;
  tool.shoulderLength = 30.0;
  tool.neckDiameter = 9.4;
  tool.shankDiameter = 10.0;
  tool.length = 75.0;
  return tool;
}

// A square end mill (shape 101) of 10 mm without a neck: flutes to 20 mm, shank of 10 mm to 60 mm.
template <typename Tool>
Tool SquareEndMill() {
  Tool tool;
  tool.shapeCode = 101;
  tool.diameter = 10.0;
  tool.fluteLength = 20.0;
  tool.shankDiameter = 10.0;
  tool.length = 60.0;
  return tool;
}

}  // namespace platform::testing
