#pragma once
// The library's tool description of a client's record, as the preview builds it.

#include "norq/model/CncTool.h"
#include "norq/model/Tool.h"

namespace lumo::cnc {

// An initialised tool with the record's shape code and fifteen dimensions copied field by field
// (so the record's secondAngle replaces Init's); extraHeight stays 0.
Tool ToolFromRecord(const norqs::Tool& record);

}  // namespace lumo::cnc
