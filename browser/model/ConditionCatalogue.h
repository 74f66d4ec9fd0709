#pragma once
// What the detail dialog's condition loader reads from the catalogue: the work materials and one
// tool's cutting conditions, over a connection of the loader's own.

#include <memory>
#include <string>

#include "dbaccess/ToolRecords.h"

namespace browser {

// Used on the loader's thread only, once it is handed over; every call returns the database
// result code (0 success, 1 failure).
class ConditionCatalogue {
 public:
  virtual ~ConditionCatalogue() = default;

  virtual int Connect() = 0;
  virtual int GetWorkList(CindralLib::WorkMap& works) = 0;
  virtual int GetToolAdaptation(const std::string& toolId, CindralLib::CuttingConditionMap& conditions) = 0;
};

// The catalogue of the installation's connection settings, not yet connected. Its connection
// closes when it goes.
std::unique_ptr<ConditionCatalogue> MakeConditionCatalogue();

}  // namespace browser
