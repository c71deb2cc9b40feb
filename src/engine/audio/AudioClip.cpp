/*
 * Ties a sound's name to its rendered file and reads only the header, for the length.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/audio/WavHeader.h"
#include "engine/content/Content.h"

namespace engine {

AudioClip::AudioClip(std::string name) : _name(std::move(name)) {
    WavHeader header;
    // A name that is not found gives an empty path, so a missing file and one too short for a
    // header both end up here.
    if (!std::ifstream(Path(), std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof(header))) {
        throw ContentError("there is no sound '" + _name + "'");
    }
    _length = header.Seconds();
}

void AudioClip::Read(const Node& node) {
    // A null node or an empty text gives the empty clip, which tests as false.
    const std::string name = node.IsNull() ? "" : node.Text();
    try {
        *this = name.empty() ? AudioClip() : AudioClip(name);
    } catch (const ContentError& error) {
        node.Fail(error.what());
    }
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const std::string& name : content::List("sounds", ".wav")) clips.emplace_back(name);
    return clips;
}

std::string AudioClip::Path() const {
    return content::Locate("sounds/" + _name + ".wav").value_or("");
}

}  // namespace engine
