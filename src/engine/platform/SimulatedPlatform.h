#pragma once

#include "engine/platform/Platform.h"

namespace engine {

// A platform without a window, whose clock advances by one frame's length each frame and whose input is scripted.
class SimulatedPlatform : public Platform {
public:
    // 2026-01-01 at 12:00.
    static constexpr std::int64_t kDefaultCalendar = 639'028'656'000'000'000;

    explicit SimulatedPlatform(PlatformInfo info, std::uint64_t seed = 1) : Platform(std::move(info)), _seed(seed) {}

    void SetFramesPerSecond(double rate) { _frameSeconds = 1.0 / rate; }
    void SetWindowSize(Vec2i size) { _windowSize = glm::max(size, Vec2i(1)); }
    void SetLocalTicks(std::int64_t ticks);
    // Lets time pass without a frame, as when the device stalls or sleeps.
    void Skip(double seconds) { _seconds += seconds; }
    // The event arrives in the next frame.
    void Send(PlatformEvent event) { _pending.push_back(event); }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    void BeginFrame(std::vector<PlatformEvent>& events) override;
    double Seconds() const override { return _seconds; }
    std::int64_t LocalTicks() const override;
    std::int64_t UtcTicks() const override { return LocalTicks(); }
    std::uint64_t RandomSeed() const override { return _seed; }
    Vec2i WindowSize() const override { return _windowSize; }
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    bool IsSimulated() const override { return true; }

private:
    std::uint64_t _seed;
    double _frameSeconds = 1.0 / 60.0;
    double _seconds = 0.0;
    std::int64_t _ticksAtStart = kDefaultCalendar;
    Vec2i _windowSize{540, 960};
    std::vector<PlatformEvent> _pending;
    std::vector<std::string> _openedUrls;
};

}  // namespace engine
