/*
 * Reads clips from content, samples them into poses and applies those to objects through a puppet.
 * Tracks and cues refer to the puppet's properties and calls by index, which is how clips can
 * share one puppet and how a copy can point the same indices at its own objects. For each frame
 * the caller takes the rest pose, samples over it, and shows the result, and the puppet then sets
 * the properties that changed.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace engine {

float AnimatorParameters::Get(std::string_view name) const {
    const auto found = values.find(name);
    // A parameter that was never set reads as zero.
    return found == values.end() ? 0.0f : found->second.number;
}

// Tracks that animate the same property share one slot, so their values meet in the same place of
// the pose.
std::size_t Puppet::Add(const Property& property) {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        if (_properties[i].Absorb(property)) return i;
    }
    _properties.push_back(property);
    return _properties.size() - 1;
}

std::size_t Puppet::AddCall(const Node& binding, const Reader& reader) {
    _calls.emplace_back().Read(binding, reader, {});
    return _calls.size() - 1;
}

void Puppet::CopyFrom(const Puppet& original, const Remap& remap) {
    *this = original;
    // The plain copy still refers to the original's objects until each property and call is
    // remapped.
    for (Property& property : _properties) property.Retarget(remap);
    for (std::size_t i = 0; i < _calls.size(); ++i) _calls[i].CopyFrom(original._calls[i], remap);
}

// Reads each property's value once, the first time it is asked for after the property was added.
// This has to happen before Show writes to it, or an animated value would pass for the rest value.
const Puppet::Pose& Puppet::Rest() {
    while (_rest.size() < _properties.size()) _rest.push_back(_properties[_rest.size()].Get());
    return _rest;
}

// Sets everything the first time and afterwards just the values that differ from the last pose.
// What other code writes to a property therefore stands until the animation's own value changes.
void Puppet::Show(const Pose& pose) {
    const bool isFirst = _shown.empty();
    if (isFirst) _shown = pose;
    // Switching an object may call back into the animation and make it forget.
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        if (std::exchange(_shown[i], pose[i]) != pose[i] || isFirst) _properties[i].Set(pose[i]);
    }
}

Node Clip::Resolve(const Node& nameOrFields) {
    // A scalar names a file, so "run" stands for animations/run.yaml; anything else is the clip
    // itself, written in place.
    if (!nameOrFields.IsScalar()) return nameOrFields;
    const std::string file = "animations/" + nameOrFields.Text() + ".yaml";
    if (!content::Locate(file)) nameOrFields.Expected("the name of a file in animations/");
    return content::Document(file);
}

Clip::Clip(const Node& node, const Reader& reader, Puppet& puppet) {
    if (const Node* tracks = node.Find("tracks")) {
        for (const Node::Entry& track : tracks->Entries()) ReadTrack(track.key, track.value, reader, puppet);
    }
    if (const Node* events = node.Find("events")) {
        for (const Node& event : events->Items()) ReadCue(event, reader, puppet);
    }
    if (const Node* length = node.Find("length")) {
        // Tracks and events have set the length by now, and this can only extend it: with a last
        // key at 1.2 and an event at 1.5, a length of 2 is accepted and 1 is refused.
        if (length->AsFloat() < _length) length->Expected("a length that holds every key and event");
        _length = length->AsFloat();
    }
    // Read last, as it needs the final length. A loop of zero length would divide by zero in
    // Sample and never end in CollectCalls.
    if (const Node* loop = node.Find("loop")) _loops = loop->AsBool() && _length > 0.0f;
}

void Clip::ReadTrack(const Node& name, const Node& node, const Reader& reader, Puppet& puppet) {
    const Property property(name, reader);
    Track track{puppet.Add(property), property.UsedLanes(), property.IsSwitch()};
    if (node.IsMap()) {
        node.AllowKeys({"by", "keys"});
        // The keys of such a track are parameter values, not seconds, so they do not count towards
        // the clip's length.
        track.parameter = node.Require("by").Text();
        track.keys = ReadKeys(node.Require("keys"), property);
    } else {
        track.keys = ReadKeys(node, property);
        _length = std::max(_length, track.keys.back().time);
    }
    _tracks.push_back(std::move(track));
}

std::vector<Clip::Key> Clip::ReadKeys(const Node& node, const Property& property) {
    // A list whose first item is no list is a single value: [1, 2] is constant, [[0, 1], [0.5, 2]]
    // has two keys. An empty list goes the same way, so a track has at least one key, as ValueAt
    // requires.
    const bool isConstant = !node.IsList() || node.Items().empty() || !node.Items()[0].IsList();
    if (isConstant) return {{0.0f, property.ReadValue(node), Ease::Linear}};

    std::vector<Key> keys;
    for (const Node& item : node.Items()) {
        const std::span parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3) item.Expected("a key: [time, value] or [time, value, ease]");
        const Key key{parts[0].AsFloat(), property.ReadValue(parts[1]),
                      parts.size() == 3 ? ReadAs<Ease>(parts[2]) : Ease::Linear};
        // Two keys may share a time, which makes the value jump there to the later one.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("expected the keys in order of time");
        keys.push_back(key);
    }
    return keys;
}

void Clip::ReadCue(const Node& node, const Reader& reader, Puppet& puppet) {
    if (!node.IsList() || node.Items().size() != 2) node.Expected("an event: [time, call]");
    const float time = node.Items()[0].AsFloat();
    // The first event may not lie before zero, nor any other before its predecessor.
    if (time < (_cues.empty() ? 0.0f : _cues.back().time)) node.Fail("expected the events in order of time");
    _cues.push_back({time, puppet.AddCall(node.Items()[1], reader)});
    _length = std::max(_length, time);
}

// Gives one index for each track, so a property that two tracks share appears twice.
std::vector<std::size_t> Clip::PropertyIndices() const {
    std::vector<std::size_t> indices;
    indices.reserve(_tracks.size());
    for (const Track& track : _tracks) indices.push_back(track.property);
    return indices;
}

Vec4 Clip::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds, and after the last key that one's.
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || isSwitch || last.value == next->value) return last.value;
    // The ease is that of the key being approached. With linear keys of 0 at time 0 and 10 at time
    // 2, time 0.5 gives 2.5.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void Clip::Sample(double time, const AnimatorParameters& parameters, Puppet::Pose& pose) const {
    // At 2.5 seconds a looping clip of 2 is sampled at 0.5; one that does not loop stays on its
    // last keys.
    const auto clipTime = static_cast<float>(_loops ? std::fmod(time, _length) : time);
    for (const Track& track : _tracks) {
        const Vec4 value = track.ValueAt(track.parameter.empty() ? clipTime : parameters.Get(track.parameter));
        for (int lane = 0; lane < Vec4::length(); ++lane) {
            // Lanes the track does not use keep what the pose held, so one track can move a single
            // axis.
            if (track.lanes[lane]) pose[track.property][lane] = value[lane];
        }
    }
}

// Collects the cues from `from` up to but not including `to`, so a cue on the border between two
// frames fires once. A frame longer than the loop collects a cue once for each pass it covers.
void Clip::CollectCalls(double from, double to, std::vector<std::size_t>& calls) const {
    if (_cues.empty()) return;
    // From the pass before, whose last cue may lie exactly at `from`.
    double pass = _loops ? std::max(0.0, std::floor(from / _length) - 1.0) : 0.0;
    // With a length of 2 and a cue at 2, a frame from 2 to 2.1 is already in pass 1, yet the cue
    // belongs to pass 0, where the loop begins.
    do {
        for (const Cue& cue : _cues) {
            const double time = pass * _length + cue.time;
            if (time >= from && time < to) calls.push_back(cue.call);
        }
    } while (_loops && ++pass * _length < to);
}

}  // namespace engine
