#pragma once

#include <string>

namespace engine {

class Node;

// A drawing in content/sprites/, by its path there without ".svg". It is rasterised for the size it is shown at.
class Sprite {
public:
    Sprite() = default;
    // Throws a ContentError when there is no such file.
    explicit Sprite(std::string path);

    void Read(const Node& node);

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }
    std::string File() const { return "sprites/" + _path + ".svg"; }
    // The last part of the path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

    bool operator==(const Sprite&) const = default;

private:
    std::string _path;
};

}  // namespace engine
