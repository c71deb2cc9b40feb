/*
 * Plays one clip on its own time. Play sets the time and shows the first pose; Advance then
 * collects the calls of each step, moves the time, shows the pose and makes the calls. The clip is
 * shared between copies, while each has its own puppet.
 */
#include "engine/animation/Timeline.h"

#include "engine/content/Fields.h"

namespace engine {

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.Inherit<ClipPlayer>()
        .Add("clip", &Timeline::clip)
        .Add("playOnEnable", &Timeline::playOnEnable)
        .Add("offset", &Timeline::offset)
        .Add("onFinished", &Timeline::onFinished)
        .Method("Play", &Timeline::Play)
        .Method("Stop", &Timeline::Stop);
}

void Timeline::BoundClip::Read(const Node& node, const Reader& reader) {
    const Node fields = Clip::Resolve(node);
    fields.AllowKeys({"tracks", "events", "length", "loop"});
    // The clip numbers its properties and calls by their place in the puppet, so a new reading
    // starts from an empty one.
    puppet = {};
    shared = std::make_shared<Clip>(fields, reader, puppet);
}

void Timeline::BoundClip::CopyFrom(const BoundClip& original, const Remap& remap) {
    shared = original.shared;
    puppet.CopyFrom(original.puppet, remap);
}

void Timeline::Play() {
    _isPlaying = true;
    _time = offset;
    clip.puppet.Forget();
    Show();
}

std::vector<Timeline::Binding> Timeline::Bindings() const {
    std::vector<Binding> bindings;
    for (const Property& property : clip.puppet.Properties())
        bindings.push_back({property.ObjectPath(), property.Target()});
    return bindings;
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::Advance(float seconds) {
    if (!_isPlaying) return;
    std::vector<std::size_t> calls;
    clip.shared->CollectCalls(_time, _time + seconds, calls);
    _time += seconds;
    // Strictly greater, since the calls stop short of a step's end: with a length of 2, a step
    // ending at exactly 2 leaves a call at 2 to the next.
    const bool isOver = !clip.shared->Loops() && _time > Duration();
    _isPlaying = !isOver;

    Show();
    // _isPlaying is settled by now, so a call that starts the clip again is not undone.
    for (const std::size_t call : calls) clip.puppet.Call(call);
    if (isOver) onFinished();
}

void Timeline::Show() {
    _pose = clip.puppet.Rest();
    clip.shared->Sample(_time, {}, _pose);
    clip.puppet.Show(_pose);
}

}  // namespace engine
