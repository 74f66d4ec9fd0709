// The condition loader on its own thread against the live sample catalogue, without a display:
// what it posts, in which order, and what a stop request or an exception leaves of it.
#include "browser/model/ConditionLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "browser/model/ConditionCatalogue.h"
#include "dbaccess/testing/LiveCatalogue.h"

namespace browser {
namespace {

using Kind = ConditionChange::Kind;
using namespace std::chrono_literals;

constexpr const char* kQuoteTool = "BW-1/4'-EM4";    // conditions in carbon and stainless steel
constexpr const char* kNoConditions = "BW-HM-NULL";  // no conditions at all

// What the loader posted, as the user-interface thread would receive it.
class Inbox {
 public:
  ConditionLoader::PostChange Poster() {
    return [this](ConditionChange change) {
      const std::lock_guard lock(mutex);
      changes.push_back(std::move(change));
      arrived.notify_all();
    };
  }

  // Waits for the loader's end (for long only when something is wrong): what came until then.
  std::vector<ConditionChange> UntilEnded() {
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, 60s, [&] { return !changes.empty() && changes.back().kind == Kind::Ended; });
    return changes;
  }

  // Waits until at least `count` changes have arrived.
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, 60s, [&] { return changes.size() >= count; });
  }
  std::vector<ConditionChange> Now() {
    const std::lock_guard lock(mutex);
    return changes;
  }

  std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const ConditionChange& change : UntilEnded()) kinds.push_back(change.kind);
    return kinds;
  }

 private:
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<ConditionChange> changes;
};

// The catalogue calls of the loader.
enum class Call { Connect, WorkList, Conditions };

// The real catalogue with a step of the test's own just before and just after each call, on the
// loader's thread: a stop request, a wait, an exception. It notes the calls that were made.
class SteppedCatalogue final : public ConditionCatalogue {
 public:
  using Step = std::function<void(Call call, bool returned)>;

  SteppedCatalogue(Step step, std::vector<Call>& calls)
      : real(MakeConditionCatalogue()), step(std::move(step)), calls(calls) {}

  int Connect() override {
    return Around(Call::Connect, [&] { return real->Connect(); });
  }
  int GetWorkList(CindralLib::WorkMap& works) override {
    return Around(Call::WorkList, [&] { return real->GetWorkList(works); });
  }
  int GetToolAdaptation(const std::string& toolId, CindralLib::CuttingConditionMap& conditions) override {
    return Around(Call::Conditions, [&] { return real->GetToolAdaptation(toolId, conditions); });
  }

 private:
  int Around(Call call, const std::function<int()>& run) {
    calls.push_back(call);
    step(call, false);
    const int result = run();
    step(call, true);
    return result;
  }

  std::unique_ptr<ConditionCatalogue> real;
  Step step;
  std::vector<Call>& calls;  // written on the loader's thread, read after its end
};

class ConditionLoaderTest : public CindralLib::testing::LiveCatalogue {};

TEST_F(ConditionLoaderTest, PostsTheLinesInCodeOrderThenQueryOrderAndEndsLast) {
  Inbox inbox;
  ConditionLoader loader;
  ASSERT_TRUE(loader.Start(kQuoteTool, MakeConditionCatalogue(), inbox.Poster()));
  const std::vector<ConditionChange> changes = inbox.UntilEnded();
  ASSERT_EQ(changes.size(), 9u);
  EXPECT_EQ(changes.front().kind, Kind::Cleared);
  EXPECT_EQ(changes.back().kind, Kind::Ended);
  std::vector<std::vector<std::string>> lines;
  for (auto change = changes.begin() + 1; change != changes.end() - 1; ++change) {
    EXPECT_EQ(change->kind, Kind::Line);
    std::vector<std::string> texts = ConditionColumnTexts(change->row);
    texts.insert(texts.begin(), std::to_string(change->row.WORKCODE));
    lines.push_back(texts);
  }
  EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{
                       {"2", "炭素鋼", "5000", "800", ""},
                       {"2", "炭素鋼", "5000", "1200", "荒加工"},
                       {"2", "炭素鋼", "6000", "900", "仕上げ"},
                       {"2", "炭素鋼", "4000", "600", "溝加工"},
                       {"10", "ステンレス鋼", "3500", "500", "仕上げ"},
                       {"10", "ステンレス鋼", "3500", "500", "荒加工"},
                       {"10", "ステンレス鋼", "3000", "400", ""},
                   }));
  // The whole line, work texts and pitches too.
  const ConditionListRow rough{2,    "炭素鋼", "Carbon Steel", "S45C・S50C", 1,
                               5000, 1200,     6.35,           0.635,        "荒加工"};
  EXPECT_EQ(changes[2].row, rough);
  loader.Join();
  EXPECT_TRUE(loader.Ended());
}

TEST_F(ConditionLoaderTest, HidesTheListOfAToolWithoutConditionsAndFailsWithoutAConnection) {
  const struct {
    const char* tool;
    bool reachable;
    std::vector<Kind> kinds;
  } cases[] = {
      {kNoConditions, true, {Kind::Cleared, Kind::NoConditions, Kind::Ended}},
      // No work list without a connection: the failure line, nothing else.
      {kQuoteTool, false, {Kind::LoadFailed, Kind::Ended}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    CindralLib::DBConnectionSettings settings = live_;
    if (!c.reachable) settings.server = "127.0.0.1,1";  // nothing listens on port 1
    UseSettings(settings);
    Inbox inbox;
    ConditionLoader loader;
    ASSERT_TRUE(loader.Start(c.tool, MakeConditionCatalogue(), inbox.Poster()));
    EXPECT_EQ(inbox.Kinds(), c.kinds);
  }
}

TEST_F(ConditionLoaderTest, AfterAStopRequestPostsNothingButItsEnd) {
  // The request comes just before or after a catalogue call, from the loader's own thread, so
  // that it falls between the same steps each time.
  const struct {
    const char* when;
    Call call;
    bool returned;
    std::vector<Call> calls;
  } cases[] = {
      {"as the work list call begins", Call::WorkList, false, {Call::Connect, Call::WorkList}},
      {"after the connection", Call::Connect, true, {Call::Connect}},
      {"after the work list", Call::WorkList, true, {Call::Connect, Call::WorkList}},
      {"after the conditions", Call::Conditions, true, {Call::Connect, Call::WorkList, Call::Conditions}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    Inbox inbox;
    ConditionLoader loader;
    std::vector<Call> calls;
    auto catalogue = std::make_unique<SteppedCatalogue>(
        [&](Call call, bool returned) {
          if (call == c.call && returned == c.returned) loader.RequestStop();
        },
        calls);
    ASSERT_TRUE(loader.Start(kQuoteTool, std::move(catalogue), inbox.Poster()));
    EXPECT_EQ(inbox.Kinds(), std::vector<Kind>{Kind::Ended});
    loader.Join();
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(ConditionLoaderTest, AStopWhileACallIsUnderWayTakesEffectWhenItReturns) {
  // The test's thread asks for the stop while the loader waits inside the conditions call.
  std::mutex mutex;
  std::condition_variable changed;
  bool inside = false;
  bool stopped = false;
  Inbox inbox;
  ConditionLoader loader;
  std::vector<Call> calls;
  auto catalogue = std::make_unique<SteppedCatalogue>(
      [&](Call call, bool returned) {
        if (call != Call::Conditions || returned) return;
        std::unique_lock lock(mutex);
        inside = true;
        changed.notify_all();
        changed.wait_for(lock, 60s, [&] { return stopped; });
      },
      calls);
  ASSERT_TRUE(loader.Start(kQuoteTool, std::move(catalogue), inbox.Poster()));
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 60s, [&] { return inside; }));
    loader.RequestStop();
    EXPECT_FALSE(loader.Ended());
    stopped = true;
    changed.notify_all();
  }
  EXPECT_EQ(inbox.Kinds(), std::vector<Kind>{Kind::Ended});
  loader.Join();
  EXPECT_EQ(calls, (std::vector<Call>{Call::Connect, Call::WorkList, Call::Conditions}));
}

TEST_F(ConditionLoaderTest, AStopFromAnotherThreadLeavesWhatCameBeforeItThenTheEnd) {
  Inbox complete;
  ConditionLoader whole;
  ASSERT_TRUE(whole.Start(kQuoteTool, MakeConditionCatalogue(), complete.Poster()));
  const std::vector<ConditionChange> all = complete.UntilEnded();
  ASSERT_EQ(all.size(), 9u);
  // The request comes as soon as `seen` changes have arrived: at once, amid the lines, after all.
  for (std::size_t seen : {0u, 1u, 4u, 9u}) {
    SCOPED_TRACE(seen);
    Inbox inbox;
    ConditionLoader loader;
    ASSERT_TRUE(loader.Start(kQuoteTool, MakeConditionCatalogue(), inbox.Poster()));
    ASSERT_TRUE(inbox.WaitFor(seen));
    loader.RequestStop();
    const std::vector<ConditionChange> atTheStop = inbox.Now();
    const std::vector<ConditionChange> changes = inbox.UntilEnded();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().kind, Kind::Ended);
    // After the request nothing but the end, unless that had come already.
    const bool endedBefore = !atTheStop.empty() && atTheStop.back().kind == Kind::Ended;
    EXPECT_EQ(changes.size(), atTheStop.size() + (endedBefore ? 0 : 1));
    // Before it, the changes of a whole load in their order.
    EXPECT_TRUE(std::equal(changes.begin(), changes.end() - 1, all.begin()));
  }
}

TEST_F(ConditionLoaderTest, AStopBeforeTheStartOrAfterTheEndChangesNothing) {
  {
    Inbox inbox;
    ConditionLoader loader;
    std::vector<Call> calls;
    loader.RequestStop();
    ASSERT_TRUE(loader.Start(kQuoteTool, std::make_unique<SteppedCatalogue>([](Call, bool) {}, calls),
                             inbox.Poster()));
    EXPECT_EQ(inbox.Kinds(), std::vector<Kind>{Kind::Ended});
    loader.Join();
    EXPECT_TRUE(calls.empty());
  }
  Inbox inbox;
  ConditionLoader loader;
  ASSERT_TRUE(loader.Start(kNoConditions, MakeConditionCatalogue(), inbox.Poster()));
  const std::vector<Kind> kinds = inbox.Kinds();
  loader.RequestStop();
  loader.Join();
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Cleared, Kind::NoConditions, Kind::Ended}));
  EXPECT_EQ(inbox.Kinds(), kinds);
}

TEST_F(ConditionLoaderTest, AnExceptionInACatalogueCallBecomesTheLoadFailure) {
  const struct {
    Call call;
    std::function<void()> raise;
  } cases[] = {
      {Call::Connect, [] { throw std::runtime_error("driver gone"); }},
      {Call::WorkList, [] { throw std::bad_alloc(); }},
      {Call::Conditions, [] { throw 42; }},  // not even a standard exception
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.call));
    Inbox inbox;
    ConditionLoader loader;
    std::vector<Call> calls;
    auto catalogue = std::make_unique<SteppedCatalogue>(
        [&](Call call, bool returned) {
          if (call == c.call && !returned) c.raise();
        },
        calls);
    ASSERT_TRUE(loader.Start(kQuoteTool, std::move(catalogue), inbox.Poster()));
    EXPECT_EQ(inbox.Kinds(), (std::vector<Kind>{Kind::LoadFailed, Kind::Ended}));
    loader.Join();
    EXPECT_EQ(calls.back(), c.call);
  }
}

}  // namespace
}  // namespace browser
