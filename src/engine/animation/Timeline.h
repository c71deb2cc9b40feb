#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {

// Plays one clip: a cut scene when told to, or an idle motion whenever its object is active. The last pose stays.
class Timeline : public ClipPlayer {
public:
    // A track's object, under the path that the clip calls it by.
    struct Binding {
        std::string name;
        Ref<Object> object;
    };

    static void Describe(Fields<Timeline>& fields);

    // From the start, whose pose shows at once.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    float Duration() const { return clip.shared->Length(); }
    std::vector<Binding> Bindings() const;

    Event<> onFinished;

private:
    struct BoundClip {
        void Read(const Node& node, const Reader& reader);
        void CopyFrom(const BoundClip& original, const Remap& remap);

        std::shared_ptr<const Clip> shared = std::make_shared<Clip>();
        Puppet puppet;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;
    void Show();

    BoundClip clip;
    bool playOnEnable = false;
    float offset = 0.0f;  // seconds into the clip at which playing starts

    Puppet::Pose _pose;
    double _time = 0.0;
    bool _isPlaying = false;
};

}  // namespace engine
