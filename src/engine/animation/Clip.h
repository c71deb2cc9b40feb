#pragma once

#include <functional>
#include <map>

#include "engine/animation/Ease.h"
#include "engine/animation/Property.h"
#include "engine/scene/Event.h"

namespace engine {

// An animator's parameters by name. A bool is 0 or 1, and one that was never set is 0.
struct AnimatorParameters {
    struct Value {
        float number = 0.0f;
        bool isTrigger = false;
    };

    float Get(std::string_view name) const;

    std::map<std::string, Value, std::less<>> values;
};

// The side of an animation that belongs to one copy of a template: the properties that its clips change and the calls
// that they make. The clips themselves are shared, and name both by number.
class Puppet {
public:
    // One value for each property.
    using Pose = std::vector<Vec4>;

    std::size_t Add(const Property& property);
    std::size_t AddCall(const Node& binding, const Reader& reader);
    void CopyFrom(const Puppet& original, const Remap& remap);

    const std::vector<Property>& Properties() const { return _properties; }
    // The values from before anything was shown.
    const Pose& Rest();
    // Writes only what differs from the last pose shown, so a finished clip leaves its objects to others.
    void Show(const Pose& pose);
    // The next pose is written whole.
    void Forget() { _shown.clear(); }
    void Call(std::size_t index) const { _calls[index].Call({}); }

private:
    std::vector<Property> _properties;
    std::vector<EventBindings> _calls;
    Pose _rest;
    Pose _shown;
};

// Keyframes for some properties, and calls at given moments. docs/content.md shows how to write one.
class Clip {
public:
    Clip() = default;
    // Takes the keys `tracks`, `events`, `length` and `loop` of the node.
    Clip(const Node& node, const Reader& reader, Puppet& puppet);

    // The node itself, or the file in animations/ that it names.
    static Node Resolve(const Node& nameOrFields);

    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    std::vector<std::size_t> PropertyIndices() const;

    // Overwrites the values that the clip has tracks for.
    void Sample(double time, const AnimatorParameters& parameters, Puppet::Pose& pose) const;
    // Appends the calls that lie in [from, to), in order.
    void CollectCalls(double from, double to, std::vector<std::size_t>& calls) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Ease ease;  // of the way to this key
    };

    struct Track {
        Vec4 ValueAt(float time) const;

        std::size_t property;
        Property::Lanes lanes;
        bool isSwitch;
        std::string parameter;  // stands in for the time, if there is one
        std::vector<Key> keys;
    };

    struct Cue {
        float time;
        std::size_t call;
    };

    static std::vector<Key> ReadKeys(const Node& node, const Property& property);
    void ReadTrack(const Node& name, const Node& node, const Reader& reader, Puppet& puppet);
    void ReadCue(const Node& node, const Reader& reader, Puppet& puppet);

    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
    float _length = 0.0f;
    bool _loops = false;
};

}  // namespace engine
