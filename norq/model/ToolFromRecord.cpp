/*
 * Turns a client's norqs::Tool record into the library's lumo::cnc::Tool, whose outline and solid
 * builders the preview calls.
 */
#include "norq/model/ToolFromRecord.h"

namespace lumo::cnc {

Tool ToolFromRecord(const norqs::Tool& record) {
  Tool model;
  // Init runs before any field is copied, as the library's description requires.
  model.Init();
  model.shapeCode = record.shapeCode;
  model.length = record.length;
  model.shoulderLength = record.shoulderLength;
  model.fluteLength = record.fluteLength;
  model.diameter = record.diameter;
  model.secondDiameter = record.secondDiameter;
  model.cornerRadius = record.cornerRadius;
  // A record left at its default gives 0 here, not Init's 90.
  model.secondAngle = record.secondAngle;
  model.taperAngle = record.taperAngle;
  model.neckDiameter = record.neckDiameter;
  model.neckLength = record.neckLength;
  model.neckTaperAngle = record.neckTaperAngle;
  model.neckRadius = record.neckRadius;
  model.neckAngle = record.neckAngle;
  model.shankDiameter = record.shankDiameter;
  model.shankTaperAngle = record.shankTaperAngle;
  return model;
}

}  // namespace lumo::cnc
