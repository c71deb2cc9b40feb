/*
 * Checks that sounds and mixer blends run on real time, that a source starts and stops when it
 * should, and that the clips have sound levels. Sources come from YAML and are watched through
 * IsPlaying while simulated frames pass. The device test opens SDL's output directly, and the last
 * test reads the clips' samples from disk.
 */
#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavHeader.h"
#include "engine/content/Node.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr double kMargin = 0.05;  // seconds

class AudioTest : public EngineTest {
protected:
    Ref<AudioSource> SpawnSource(const std::string& fields) {
        return Spawn("AudioSource: " + fields)->GetComponent<AudioSource>();
    }
};

// The left ear's samples.
std::vector<int> SamplesOf(const AudioClip& clip) {
    const std::string bytes = files::Read(clip.Path()).value();
    std::vector<int> samples;
    // One step is a whole frame, of which just the first 16-bit sample is taken; memcpy avoids an
    // unaligned read.
    for (std::size_t at = sizeof(WavHeader); at < bytes.size(); at += WavHeader::kFrameBytes) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof(sample));
        samples.push_back(sample);
    }
    return samples;
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndWaitsInTheBackground) {
    Time::SetScale(0.0f);
    const auto source = SpawnSource("{clip: Explosion, playOnEnable: true}");
    // The 0.1 seconds left must outlast the three single frames below, 3 / 60 = 0.05.
    RunFor(source->Clip().Length() - 2 * kMargin);

    platform->Send(PauseEvent{true});
    RunFrames();
    platform->Skip(60.0);
    RunFrames();
    platform->Send(PauseEvent{false});
    RunFrames();
    // Had the 60 seconds in the background counted, the clip would be over.
    EXPECT_TRUE(source->IsPlaying());

    RunFor(3 * kMargin);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOffButAOneShotOnItEnds) {
    const auto source = SpawnSource("{clip: Click, loop: true}");
    const AudioClip oneShot("Coin");
    source->PlayOneShot(oneShot);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(oneShot.Length() + kMargin);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    RunFor(2.0);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    // Switching off must end the loop, and Play on an inactive object must not start it again.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnUnknownClipIsAContentError) {
    EXPECT_THROW(SpawnSource("{clip: NoSuchSound}"), ContentError);
}

TEST_F(AudioTest, ABlendRunsInRealTimeAndTurnsBackFromWhereItIs) {
    Time::SetScale(0.0f);
    Mixer::TransitionTo(*LoadAsset<AudioSnapshot>("Mixer/Paused"), 0.2f);
    RunFrames(6);
    EXPECT_NEAR(Mixer::Levels().muffle, 0.5f, 0.01f);

    // The way back starts at 0.5 and takes the full 0.2 seconds, so six frames leave 0.25. Seven
    // more make 13 / 60 = 0.217 seconds, past the end.
    Mixer::TransitionTo(*LoadAsset<AudioSnapshot>("Mixer/Normal"), 0.2f);
    RunFrames(6);
    EXPECT_NEAR(Mixer::Levels().muffle, 0.25f, 0.01f);
    RunFrames(7);
    EXPECT_EQ(Mixer::Levels().muffle, 0.0f);
}

TEST_F(AudioTest, TheDeviceThinsOutACrowdAndAMissingOneIsNoError) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(AudioDevice::Open());

    // SDL's dummy driver opens without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::Open();
    ASSERT_TRUE(device);
    const auto play = [&] { return device->Play(AudioClip("Explosion"), AudioGroup::Effects, 1.0f, false); };
    EXPECT_NE(play(), AudioDevice::kNoVoice);
    // The same clip at the same moment gets no second voice; 0.05 seconds later it does.
    EXPECT_EQ(play(), AudioDevice::kNoVoice);
    RunFor(kMargin);
    EXPECT_NE(play(), AudioDevice::kNoVoice);
}

TEST_F(AudioTest, EverySoundIsAudibleAndNeitherClipsNorClicksWhereItEndsOrLoops) {
    constexpr int kFullScale = 32767;
    const std::vector<AudioClip> clips = AudioClip::All();
    // An empty list would let the loop below pass without checking a thing.
    ASSERT_FALSE(clips.empty());
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.Name());
        const std::vector<int> samples = SamplesOf(clip);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, kFullScale / 10);
        // The samples are held as int, so even -32768 can be negated.
        EXPECT_LT(std::max(highest, -lowest), kFullScale * 9 / 10);
        // A loop plays the first sample right after the last, so the step between them must stay
        // below 32767 / 30 = 1092.
        EXPECT_LT(std::abs(samples.back() - samples.front()), kFullScale / 30);
    }
}

}  // namespace
