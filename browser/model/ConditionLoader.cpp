#include "browser/model/ConditionLoader.h"

#include <system_error>
#include <utility>

#include "browser/model/ConditionCatalogue.h"
#include "dbaccess/CindralDBAccess.h"

namespace browser {

using Kind = ConditionChange::Kind;

ConditionLoader::~ConditionLoader() {
  RequestStop();
  Join();
}

bool ConditionLoader::Start(std::string toolId, std::unique_ptr<ConditionCatalogue> catalogue,
                            PostChange postChange) {
  if (started) return false;
  started = true;
  post = std::move(postChange);
  ended.store(false, std::memory_order_release);
  try {
    thread = std::thread([this, toolId = std::move(toolId), catalogue = std::move(catalogue)]() mutable {
      LoaderThreadProc(toolId, std::move(catalogue));
    });
  } catch (const std::system_error&) {
    ended.store(true, std::memory_order_release);
    return false;
  }
  return true;
}

void ConditionLoader::RequestStop() {
  const std::lock_guard lock(stopMutex);
  stopRequested = true;
}

bool ConditionLoader::StopRequested() const {
  const std::lock_guard lock(stopMutex);
  return stopRequested;
}

void ConditionLoader::Join() {
  if (thread.joinable()) thread.join();
}

bool ConditionLoader::Post(ConditionChange change) {
  const std::lock_guard lock(stopMutex);
  if (stopRequested) return false;
  post(std::move(change));
  return true;
}

void ConditionLoader::LoaderThreadProc(const std::string& toolId,
                                       std::unique_ptr<ConditionCatalogue> catalogue) {
  // Nothing may leave the thread: it would end the program. Whatever went wrong, the user sees
  // the load failure and the dialog goes on working.
  try {
    LoadCuttingConditions(toolId, *catalogue);
  } catch (...) {
    try {
      Post({Kind::LoadFailed, {}});
    } catch (...) {
    }
  }
  catalogue.reset();  // closes the connection before the end is told
  ended.store(true, std::memory_order_release);
  try {
    post({Kind::Ended, {}});
  } catch (...) {
    // Only an allocation can fail in handing it over; the thread ends all the same.
  }
}

void ConditionLoader::LoadCuttingConditions(const std::string& toolId, ConditionCatalogue& catalogue) {
  if (StopRequested()) return;
  // Not looked at: without a connection the work list fails, and that is what the user sees.
  catalogue.Connect();
  if (StopRequested()) return;
  CindralLib::WorkMap works;
  if (catalogue.GetWorkList(works) != CindralLib::DBRESULT_OK) {
    Post({Kind::LoadFailed, {}});
    return;
  }
  if (StopRequested()) return;
  CindralLib::CuttingConditionMap conditions;
  // Not looked at either: a failed query leaves no conditions, as for a tool without any.
  catalogue.GetToolAdaptation(toolId, conditions);
  if (!Post({Kind::Cleared, {}})) return;
  if (conditions.empty()) {
    Post({Kind::NoConditions, {}});
    return;
  }
  for (ConditionListRow& row : MakeConditionListRows(works, conditions)) {
    if (!Post({Kind::Line, std::move(row)})) return;
  }
}

}  // namespace browser
