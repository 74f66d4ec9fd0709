#pragma once
// The outside selector program as the search runs it: "cindral_selector" with the argument "1",
// looked for beside this program, then in the working directory, then on the search path,
// started in the browser's working directory and waited for without a time limit; its
// condition is read from sql.txt there.

#include <optional>
#include <string>

#include "browser/model/SearchOutside.h"
#include "platform/process/Process.h"

namespace browser {

class SelectorProcess : public SelectorRunner {
 public:
  bool Start() override;
  void Wait() override;
  ConditionFile ReadCondition(std::string& condition) override;

 private:
  std::optional<platform::process::Process> process;
};

}  // namespace browser
