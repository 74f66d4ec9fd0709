#pragma once
// The catalogue of a search as the database access class reaches it: each call passed on to
// the connection of this search.

#include "browser/model/SearchOutside.h"
#include "dbaccess/CindralDBAccess.h"

namespace browser {

class DBAccessCatalogue : public SearchCatalogue {
 public:
  explicit DBAccessCatalogue(CindralLib::CCindralDBAccess& access) : access(access) {}

  int Connect() override { return access.Connect(); }
  void Close() override { access.Close(); }
  int GetMakerList(CindralLib::MakerMap& makers) override { return access.GetMakerList(makers); }
  int GetToolCount(const std::string& condition, int& count) override {
    return access.GetToolCount(condition, count);
  }
  int SearchTools(const std::string& prefix, const std::string& condition,
                  CindralLib::ToolList& tools) override {
    return access.SearchTools(prefix, condition, tools);
  }

 private:
  CindralLib::CCindralDBAccess& access;
};

}  // namespace browser
