// vexa-sounds RECIPE.yaml OUTPUT.wav: renders one sound or piece of music.

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/Node.h"
#include "sounds/Mixdown.h"

namespace {

// Renders a recipe to a 16-bit stereo WAV file. The text goes through Node::Parse, Recipe::Read
// and Mixdown before WriteWav runs, so a recipe that fails on the way leaves an existing output
// file untouched. Errors travel as exceptions to main, which prints the message to stderr and
// returns 1.
engine::Node ReadDocument(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return engine::Node::Parse(text.str(), path);
}

void WriteWav(const sounds::Track& track, const std::string& path) {
    // Maps 1 to 32767 and -1 to -32767. Frames must already lie within full scale, as Mixdown
    // promises, because nothing here clamps them.
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    std::vector<glm::vec<2, std::int16_t>> frames;
    frames.reserve(track.size());
    for (const sounds::Frame frame : track) frames.emplace_back(frame * kFullScale);

    const auto header = engine::WavHeader::ForFrames(static_cast<std::uint32_t>(frames.size()));
    std::remove(path.c_str());  // a running game keeps playing the old file, which must not shrink under it
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file.write(reinterpret_cast<const char*>(frames.data()), header.dataBytes);
    // Flushed before the test, so that an error in writing the last buffered bytes is noticed too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program's own name counts as one of the three.
        if (argc != 3) throw std::runtime_error("usage: vexa-sounds RECIPE.yaml OUTPUT.wav");
        WriteWav(sounds::Mixdown(sounds::Recipe::Read(ReadDocument(argv[1]))), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
