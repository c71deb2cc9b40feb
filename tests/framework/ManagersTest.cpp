// Time, input, tasks and the network.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "framework/input/ISteeringView.h"
#include "framework/input/InputManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/settings/SetManager.h"
#include "framework/tasks/TaskManager.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeScaleManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using TimeManagerTest = GameTest;

TEST_F(TimeManagerTest, BulletTimeHitStopAndPauseCompose) {
    TimeManager& time = App::Time();
    time.StartBulletTime(0.1f);
    RunFrames();
    // One frame in, the scale is still on its way from 1 down to 0.1.
    EXPECT_NEAR(Time::Scale(), 0.167f, 0.001f);
    RunFrames();
    time.PauseWithTime(0.02f, 0.15f);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);

    time.PauseWithTime(0.02f, 0.15f);
    // A new hit-stop does not freeze at once: the scale is first back at the bullet time's 0.1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // By now 0.25 s have passed since the first hit-stop was asked for and 0.15 s since the
    // second, so only the second can still hold the scale at 0.001.
    RunFor(0.15);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f) << "the first hit-stop must not end the second";
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // A step of 0.002 at scale 0.1 means 0.02 at full speed.
    EXPECT_FLOAT_EQ(Time::Step(), 0.002f);

    time.SetPause(true);
    EXPECT_EQ(Time::Step(), 0.0f);
    // The weight leaves the running bullet time alone, so the scale is 0.1 after Restore. It
    // counts at the next start, where 0.1 × (1 − 0.3) gives 0.07.
    time.SetBulletTimeWeight(0.3f);
    time.Restore();
    RunFrames();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    time.StartBulletTime(0.1f);
    RunFrames();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.07f);
}

TEST_F(TimeManagerTest, OnItsOwnAKillIsSlowerThanAnInjury) {
    const auto time = Spawn("TimeScaleManager: {}")->GetComponent<TimeScaleManager>();
    time->StartBulletTime(0.5f);
    time->SetKillEnemyTime(true);
    time->SetInjured(true);
    RunFrames();
    // All three effects are on and the kill's 0.02 wins. Ending it uncovers the injury's 0.1, and
    // ending that uncovers the bullet time's 0.5, both without another frame.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
    time->SetKillEnemyTime(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    time->SetInjured(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
}

using InputManagerTest = GameTest;

TEST_F(InputManagerTest, PressesAndReleasesShowForTheWholeNextFrame) {
    InputManager& input = App::Input();
    const auto read = [&] { return std::array{input.GetAxisDown(), input.GetAxisPress(), input.GetAxisUp()}; };

    input.SetButtonDown("Joystick");
    // The held state changes at once, but the press edge waits for the next frame.
    EXPECT_THAT(read(), ElementsAre(false, true, false));
    RunFrames();
    // Pressing a button that is already held makes no new edge: the frame after this one shows it
    // as held only.
    input.SetButtonDown("Joystick");
    EXPECT_THAT(read(), ElementsAre(true, true, false));
    RunFrames();
    EXPECT_THAT(read(), ElementsAre(false, true, false));

    // Up, down and up between two frames leave both edges visible in the next frame, with the
    // button no longer held.
    input.SetButtonUp("Joystick");
    input.SetButtonDown("Joystick");
    input.SetButtonUp("Joystick");
    RunFrames();
    EXPECT_THAT(read(), ElementsAre(true, false, true));

    // A release without a press still makes a release edge, one frame later.
    input.SetButtonUp("Fire");  // never pressed
    EXPECT_FALSE(input.GetButtonUp("Fire"));
    RunFrames();
    EXPECT_TRUE(input.GetButtonUp("Fire"));
    EXPECT_FALSE(input.GetButton("Fire") || input.GetButtonDown("Fire"));
}

TEST_F(InputManagerTest, SteeringGoesThroughTheCameraAndTheReverseSetting) {
    struct SidewaysView : Component, ISteeringView {
        // A quarter turn: (0.5, 0) becomes (0, 0.5), so a sideways push comes out on the other
        // axis.
        Vec2 TransformDirection(Vec2 direction) const override { return {-direction.y, direction.x}; }
    };
    InputManager& input = App::Input();
    input.SetAxis("Horizontal", 0.5f);
    // Registering a name twice is only logged. The axis keeps the 0.5 set before, which GetAxisRaw
    // reports as a full 1.
    input.RegistAxis(std::make_shared<Vexa::Input::VirtualAxis>("Horizontal"));
    EXPECT_TRUE(WasLogged("VirtualAxis Horizontal is Exist."));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);

    CreateObject("Camera")->AddComponent<SidewaysView>();
    EXPECT_EQ(input.GetAxis(), Vec2(0.0f, 0.5f));
    App::Set().SetReverseAxis(true);
    EXPECT_EQ(input.GetAxis(), Vec2(0.0f, -0.5f));
    input.UnRegistAxis("Horizontal");
    // An axis that is no longer registered counts as zero.
    EXPECT_EQ(input.GetAxis(), Vec2(0.0f));
}

TEST_F(InputManagerTest, TheKeyboardCanStandInForTheStick) {
    // This is set before Relaunch so that the app starts in dev mode. The input method is switched
    // afterwards, on the relaunched app.
    platformInfo.isDevMode = true;
    Relaunch();
    App::Input().SwitchActiveInputMethod(InputManager::ActiveInputMethod::StandAlone);
    platform->Send(KeyEvent{Key::Left});
    platform->Send(KeyEvent{Key::Space});
    RunFrames();
    EXPECT_TRUE(App::Input().GetAxisDown());
    // The raw value jumps to -1 at once, while the smoothed one has moved only 0.05 after one
    // frame. Reading it again must not move it further.
    EXPECT_EQ(App::Input().GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(App::Input().GetAxis("Horizontal"), -0.05f, 0.001f);
    EXPECT_NEAR(App::Input().GetAxis("Horizontal"), -0.05f, 0.001f) << "it moves once a frame";
}

using TaskManagerTest = GameTest;

TEST_F(TaskManagerTest, TenTasksAFrameNewestFirstUntilOneFails) {
    std::string ran;
    for (char letter = 'a'; letter <= 'm'; ++letter) {
        App::Task().RunOnMainThread([&ran, letter] {
            if (letter == 'b') throw std::runtime_error("a broken task");
            ran += letter;
        });
    }
    // Thirteen tasks are queued. The first frame runs the ten newest, m to d. The second runs c
    // and then b, whose throw ends that frame. The third runs a, so a failing task is dropped and
    // the ones behind it are kept.
    for (const char* expected : {"mlkjihgfed", "c", "a"}) {
        RunFrames();
        EXPECT_EQ(std::exchange(ran, ""), expected);
    }
    EXPECT_TRUE(TakeError("a broken task"));
}

TEST_F(TaskManagerTest, PoolWorkReportsBackOnTheMainThread) {
    TaskManager& tasks = App::Task();
    std::optional<int> result;
    // The result is -1 if either half runs on the wrong thread, so 5 proves that the work ran on
    // the pool and the callback on the main thread.
    const auto keep = [&](const std::any& value) { result = tasks.IsMainThread() ? std::any_cast<int>(value) : -1; };
    ASSERT_TRUE(tasks.RunOnThreadPool([&] {
        const int answer = tasks.IsMainThread() ? -1 : 5;
        // The answer is copied into the task because the pool job may have returned before the
        // main thread runs it.
        tasks.RunOnMainThread(Data::TaskData([answer] { return answer; }, keep));
    }));
    while (!result) RunFrames();
    EXPECT_EQ(result, 5);
}

// Answers one request on the loopback address, once it has read up to `lastBytes`.
class OneShotServer {
public:
    OneShotServer(std::string lastBytes, std::string answer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening starts before the url is handed out, so a client that connects before accept
        // is queued, not refused.
        listen(_socket, 1);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/scores", ntohs(address.sin_port));
        // The strings are copied because the constructor's parameters are gone while the thread
        // still runs.
        _thread = std::thread([=, this] { Serve(lastBytes, answer); });
    }

    // Returns what it was sent. Nobody listens on the port afterwards.
    std::string Close() {
        // On Linux the shutdown also wakes an accept that is still waiting, so the join can
        // finish. The request is read only after the join, since the thread writes it.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        return _request;
    }

    std::string url;

private:
    void Serve(const std::string& lastBytes, const std::string& answer) {
        const int client = accept(_socket, nullptr, nullptr);
        // The client keeps the connection open while it waits for the answer, so reading to the
        // end of the stream would hang. Reading byte by byte stops exactly at lastBytes, or
        // earlier if the connection ends.
        for (char byte = 0; !_request.ends_with(lastBytes) && read(client, &byte, 1) == 1;) _request += byte;
        // With MSG_NOSIGNAL a client that has gone makes send fail instead of raising SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _socket;
    std::string _request;
    std::thread _thread;
};

using NetworkManagerTest = GameTest;

TEST_F(NetworkManagerTest, AnswersAndFailuresAlikeReachTheCallback) {
    // Keeps a proxy set in the environment from taking the loopback request.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto network = Spawn("{DontDestoryOnLoad: {}, NetworkManager: {}}")->GetComponent<NetworkManager>();
    const auto put = [&](const std::string& url) {
        std::string outcome;
        // The callback writes to a local by reference, so put must not return before the job has
        // ended.
        const auto keep = NetworkManager::Callback::Unowned([&](const WebRequest& request) {
            outcome = fmt::format("{} {} {}", request.Status(), request.Error().empty(), request.Text());
        });
        const JobHandle job = network->RequestAsync(url, "PUT", keep, R"({"名":1})", network->Header);
        while (job.IsRunning()) RunFrames();
        return outcome;
    };

    // The request body ends in "1}", which tells the server that it has arrived in full.
    OneShotServer server("1}", "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(put(server.url), "201 true ok");
    EXPECT_THAT(server.Close(), AllOf(StartsWith("PUT /scores HTTP/1.1"), HasSubstr("content-type: application/json"),
                                      HasSubstr("\r\n\r\n{\"名\":1}")));
    // The port is closed now, so the callback gets status 0, an error and no text. The file URL
    // below ends the same way.
    EXPECT_EQ(put(server.url), "0 false ");
    EXPECT_EQ(put("file:///etc/hostname"), "0 false ");
    // A line break in a header value would start a second header. It is refused by a throw from
    // the call itself, not through the callback.
    EXPECT_THROW(network->RequestAsync(server.url, "GET", {}, "", {{"a", "b\r\nc: d"}}), std::runtime_error);
}

}  // namespace
