#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

// The start of a rendered sound's file. Every sound has the format that the device is opened with, 16-bit stereo,
// so loading one converts nothing.
struct WavHeader {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);

    using Tag = std::array<char, 4>;

    static WavHeader ForFrames(std::uint32_t frames) {
        WavHeader header;
        header.dataBytes = frames * kFrameBytes;
        header.riffBytes = header.dataBytes + sizeof(WavHeader) - sizeof(riff) - sizeof(riffBytes);
        return header;
    }

    float Seconds() const { return static_cast<float>(dataBytes) / static_cast<float>(bytesPerSecond); }

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // plain integers
    std::uint16_t channels = kChannels;
    std::uint32_t sampleRate = kSampleRate;
    std::uint32_t bytesPerSecond = kSampleRate * kFrameBytes;
    std::uint16_t frameBytes = kFrameBytes;
    std::uint16_t sampleBits = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little,
              "the header is read and written as it lies in memory");

}  // namespace engine
