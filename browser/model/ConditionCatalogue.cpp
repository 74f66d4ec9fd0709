/*
 * ConditionCatalogue.cpp provides the catalogue the loader uses as a thin adapter that forwards
 * each call to its own CCindralDBAccess instance.
 */
#include "browser/model/ConditionCatalogue.h"

#include "dbaccess/CindralDBAccess.h"

namespace browser {
namespace {

class CatalogueConnection final : public ConditionCatalogue {
 public:
  int Connect() override { return access.Connect(); }
  int GetWorkList(CindralLib::WorkMap& works) override { return access.GetWorkList(works); }
  int GetToolAdaptation(const std::string& toolId, CindralLib::CuttingConditionMap& conditions) override {
    return access.GetToolAdaptation(toolId, conditions);
  }

 private:
  // The connection belongs to this object and lives as long as it does.
  CindralLib::CCindralDBAccess access;
};

}  // namespace

std::unique_ptr<ConditionCatalogue> MakeConditionCatalogue() {
  return std::make_unique<CatalogueConnection>();
}

}  // namespace browser
