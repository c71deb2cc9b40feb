// The places where threads meet. These tests are meant for ThreadSanitizer (VEXA_PRESET=thread ./test.sh), and also
// check by themselves that nothing is lost, torn or reordered.
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <numeric>

#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/log/LogWriter.h"
#include "services/ads/request/MsgQueue.h"
#include "services/local/ReportThread.h"
#include "services/sdk/Reports.h"

using namespace std::chrono_literals;

namespace {

constexpr int kThreads = 4;
constexpr int kMessages = 2000;  // from each thread

// Each calls send(thread, number) with rising numbers.
std::vector<std::jthread> StartSenders(const std::function<void(int, int)>& send) {
    std::vector<std::jthread> senders;
    for (int thread = 0; thread < kThreads; ++thread) {
        senders.emplace_back([send, thread] {
            for (int number = 0; number < kMessages; ++number) send(thread, number);
        });
    }
    return senders;
}

TEST(MsgQueueTest, ActionsFromManyThreadsRunInOrderOnTheOneThatUpdates) {
    Ads::MsgQueue queue;
    std::array<int, kThreads> next{};  // unguarded, like the game's state
    int followUps = 0;
    const auto senders = StartSenders([&](int thread, int number) {
        queue.Run([&, thread, number] {
            EXPECT_EQ(next[thread]++, number);
            queue.Run([&] { ++followUps; });
        });
    });
    while (followUps < kThreads * kMessages) queue.Update();
    EXPECT_EQ(std::reduce(next.begin(), next.end()), kThreads * kMessages);
}

TEST(ReportsTest, AHandlerNeverRunsAfterItsSubscriptionHasGone) {
    Reports<int> reports;
    ReportThread service;
    for (int round = 0; round < 200; ++round) {
        const auto heard = std::make_unique<int>(0);
        const Reports<int>::Subscription subscription(reports, [sum = heard.get()](int value) { *sum += value; });
        service.Post([&] { reports.Send(1); }).wait();
        EXPECT_GE(*heard, 1);
        // These race with the end of the subscription.
        for (int i = 0; i < 10; ++i) service.Post([&] { reports.Send(1); });
    }
}

class LogWriterTest : public testing::Test {
protected:
    ~LogWriterTest() override { std::remove(path.c_str()); }

    static void LogMessage(int thread, int number) { engine::Log::Info("thread {} number {} end", thread, number); }

    // A flood may lose entries, but those that are written are whole and in order.
    int CountSoundEntries() const {
        std::ifstream text(path);
        std::array<int, kThreads> next{};
        int count = 0;
        for (std::string line; std::getline(text, line); ++count) {
            int thread = 0;
            int number = 0;
            EXPECT_EQ(std::sscanf(line.c_str(), "%*s %*s [Log] thread %d number %d", &thread, &number), 2) << line;
            EXPECT_TRUE(line.ends_with(" end")) << line;
            EXPECT_LE(std::exchange(next.at(thread), number + 1), number);
        }
        return count;
    }

    const std::string path = fmt::format("{}vexa-threads-{}.log", testing::TempDir(), getpid());
    LogWriter writer{path};
};

TEST_F(LogWriterTest, ManyThreadsLogAtOnce) {
    StartSenders(LogMessage);
    writer.Stop(60s);
    EXPECT_GT(CountSoundEntries(), 100);
}

TEST_F(LogWriterTest, WritersStartAndStopInTheMiddleOfAFlood) {
    std::atomic<bool> isFlooding = false;
    const auto senders = StartSenders([&](int thread, int number) {
        LogMessage(thread, number);
        if (number == kMessages / 10) isFlooding = true;
    });
    while (!isFlooding) std::this_thread::yield();
    // These have no patience, so their workers are left to finish alone.
    for (int i = 0; i < 20; ++i) const LogWriter hasty("/dev/null");
    writer.Stop(60s);
    CountSoundEntries();
}

}  // namespace
