/*
 * Adds echoes and reverberation to a mix by feeding delayed sound back into delay lines. Both
 * functions go frame by frame and read a line before writing to it, because Read and Write share
 * one cursor and only Write moves it on. The echo has two lines that feed each other, while the
 * reverb blends the output of eight lines and returns it to all of them.
 */
#include "sounds/Room.h"

#include <array>

namespace sounds {

namespace {

// A delay that loses some treble on the way.
class DelayLine {
public:
    // `frames` must be at least 1, since Read looks at a sample straight away.
    explicit DelayLine(std::size_t frames) : _samples(frames) {}

    // Call it once per frame, as each call moves the smoothing on: a lone 1 comes out as 0.55,
    // then 0.2475, and so on.
    float Read() {
        constexpr float kTrebleKept = 0.55f;
        _dulled += (_samples[_cursor] - _dulled) * kTrebleKept;
        return _dulled;
    }

    void Write(float sample) {
        constexpr float kFloor = 1e-15f;  // keeps a dying tail out of the processor's slow, denormal numbers
        _samples[_cursor] = sample + kFloor;
        if (++_cursor == _samples.size()) _cursor = 0;
    }

private:
    std::vector<float> _samples;
    std::size_t _cursor = 0;
    float _dulled = 0.0f;
};

// In frames, and prime, so that no two walls ring together.
constexpr std::array<std::size_t, 8> kWallDistances{887, 1153, 1429, 1741, 2083, 2437, 2903, 3391};
using Reflections = std::array<float, kWallDistances.size()>;

// Spreads each wall's sound over all of them, multiplying the power by their number.
void Scatter(Reflections& sounds) {
    // Strides of 1, 2 and 4 replace each pair by its sum and difference, which needs a power of
    // two as the size. A lone 1 ends up as eight values of 1 or -1.
    for (std::size_t stride = 1; stride < sounds.size(); stride *= 2) {
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            if (i & stride) continue;
            const float other = sounds[i + stride];
            sounds[i + stride] = sounds[i] - other;
            sounds[i] += other;
        }
    }
}

}  // namespace

void AddEcho(const Track& send, float delay, float feedback, Track& mix) {
    DelayLine left(FramesIn(delay));
    DelayLine right(FramesIn(delay));
    for (std::size_t i = 0; i < send.size(); ++i) {
        const Frame echo(left.Read(), right.Read());
        // Only the left line takes in new sound, mixed to mono. The first repeat is therefore on
        // the left, the second on the right at `feedback` times the level, the third on the left
        // again.
        left.Write(0.5f * (send[i].x + send[i].y) + echo.y * feedback);
        right.Write(echo.x * feedback);
        mix[i] += echo;
    }
}

void AddReverb(const Track& send, float seconds, Track& mix) {
    constexpr float kLevel = 0.3f;
    std::vector<DelayLine> walls(kWallDistances.begin(), kWallDistances.end());
    Reflections kept{};
    for (std::size_t wall = 0; wall < walls.size(); ++wall) {
        const float trip = static_cast<float>(kWallDistances[wall]) / kSampleRate;
        // The power of 0.001 is a fall of 60 dB spread over `seconds`, in proportion to the wall's
        // distance. Dividing by the root of the number of walls cancels the power that Scatter
        // adds; without it the sound could grow at every pass.
        kept[wall] = std::pow(0.001f, trip / seconds) / std::sqrt(static_cast<float>(walls.size()));
    }
    for (std::size_t i = 0; i < send.size(); ++i) {
        Reflections sounds{};
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            const float sound = walls[wall].Read();
            // Even walls belong to the left ear and odd ones to the right, here and where `send`
            // enters below.
            mix[i][wall % 2] += sound * kLevel;
            sounds[wall] = sound * kept[wall];
        }
        Scatter(sounds);
        for (std::size_t wall = 0; wall < walls.size(); ++wall) walls[wall].Write(sounds[wall] + send[i][wall % 2]);
    }
}

}  // namespace sounds
