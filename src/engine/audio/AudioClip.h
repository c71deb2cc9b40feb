#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// A sound or a piece of music, named after its recipe content/sounds/NAME.yaml, which the build renders.
class AudioClip {
public:
    AudioClip() = default;
    // Throws a ContentError when there is no such sound.
    explicit AudioClip(std::string name);
    void Read(const Node& node);

    static std::vector<AudioClip> All();

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    // The rendered file.
    std::string Path() const;
    // In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    float _length = 0.0f;
};

}  // namespace engine
