/*
 * Tests the named, cross-process Mutex. Create returns 0 when the name was free or could not be
 * taken, and 1 when another holder has it; IsHeld says whether this object holds the name. Forked
 * children show what another process sees, and they report Create's result and IsHeld through
 * their exit status. Names carry the pid so that test runs side by side do not collide.
 */
#include "lumo/foundation/Mutex.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

using lumo::os::Mutex;

namespace {

std::string UniqueName(const char* what) {
  return std::string("lumo-test-") + what + "-" + std::to_string(getpid());
}

// Runs body in a child process and returns its exit status.
int InChildProcess(const std::function<int()>& body) {
  // The child leaves through _exit, which runs no atexit handlers or static destructors. A status
  // that is not a normal exit becomes -1.
  const pid_t child = fork();
  if (child == 0) {
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The result of Create in another process, 2 added when that process holds it.
int CreateInAnotherProcess(const std::string& name) {
  // Example: 1 means the name was taken and nothing is held; 2 means it was free and the child
  // held it.
  return InChildProcess([&] {
    Mutex mutex;
    const int result = mutex.Create(name);
    return result + (mutex.IsHeld() ? 2 : 0);
  });
}

TEST(Mutex, AnotherProcessFindsTheNameTakenUntilItIsClosed) {
  const std::string name = UniqueName("taken");
  Mutex first;
  ASSERT_EQ(first.Create(name), 0);
  EXPECT_TRUE(first.IsHeld());

  EXPECT_EQ(CreateInAnotherProcess(name), 1) << "1 and nothing held";
  EXPECT_EQ(CreateInAnotherProcess(UniqueName("other")), 2) << "another name is free";
  EXPECT_TRUE(first.IsHeld());

  // After Close, the name is free again for another process.
  first.Close();
  EXPECT_FALSE(first.IsHeld());
  EXPECT_EQ(CreateInAnotherProcess(name), 2);
}

TEST(Mutex, TheNameIsFreedWhenItsHolderEndsWithoutClosing) {
  const std::string name = UniqueName("ended");
  EXPECT_EQ(InChildProcess([&] {
              // Being static, it has no destructor run before _exit, so the name is released only
              // because the process ends.
              static Mutex leaked;  // never closed: the process just ends
              return leaked.Create(name);
            }),
            0);
  Mutex next;
  EXPECT_EQ(next.Create(name), 0);
  EXPECT_TRUE(next.IsHeld());
}

TEST(Mutex, CloseOnAnObjectThatHoldsNothingDoesNothing) {
  const std::string name = UniqueName("nothing");
  Mutex holder;
  ASSERT_EQ(holder.Create(name), 0);
  Mutex loser;
  // Close on this object must not release the holder's name; the last check confirms another
  // process still finds it taken.
  EXPECT_EQ(loser.Create(name), 1);
  loser.Close();
  EXPECT_FALSE(loser.IsHeld());
  EXPECT_TRUE(holder.IsHeld());
  EXPECT_EQ(CreateInAnotherProcess(name), 1);
}

TEST(Mutex, ANameTooLongToHoldIsNotTakenAndNotReportedAsTaken) {
  Mutex mutex;
  // 200 characters is too long to be held: Create still returns 0, and IsHeld shows that nothing
  // was taken.
  EXPECT_EQ(mutex.Create(std::string(200, 'n')), 0);
  EXPECT_FALSE(mutex.IsHeld());
}

}  // namespace
