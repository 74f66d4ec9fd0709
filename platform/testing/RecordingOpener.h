#pragma once
// A stand-in for the desktop's opener, xdg-open, first on PATH while the object lives. Each run
// writes down the arguments it was handed; a held one then stays, as xdg-open does outside a
// desktop session while the web browser that it started runs, until the test lets it go (or
// 30 s have passed, or the object has gone):
//
//   RecordingOpener opener(RecordingOpener::Runs::Held);
//   ... the program opens three addresses ...
//   ASSERT_TRUE(WaitUntil([&] { return opener.Addresses().size() == 3; }, 10000));
//   EXPECT_EQ(opener.Running(), 3u);  // still held: the program did not wait for them
//   opener.Release();
//   EXPECT_TRUE(opener.AllEnded());   // ended and reaped: no zombie is left

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

namespace platform::testing {

class RecordingOpener {
 public:
  enum class Runs { Ending, Held };
  explicit RecordingOpener(Runs runs);
  ~RecordingOpener();
  RecordingOpener(const RecordingOpener&) = delete;
  RecordingOpener& operator=(const RecordingOpener&) = delete;

  // What each run so far was handed, its arguments joined with NUL characters; sorted, since
  // runs started one after the other may write in any order.
  std::vector<std::string> Addresses() const;
  // The runs that have written down their arguments and not ended yet.
  std::size_t Running() const;
  // Lets every held run end.
  void Release();
  // True once this process has no opener child left: every run it started has ended and has
  // been reaped (none is a zombie), whether it wrote down its arguments yet or not; false after
  // `timeoutMilliseconds`. What they were handed is then all in Addresses().
  bool AllEnded(int timeoutMilliseconds = 10000) const;

 private:
  std::vector<pid_t> Recorded() const;

  TemporaryFolder folder{"xdg-open"};
  ScopedEnvironment environment;
};

}  // namespace platform::testing
