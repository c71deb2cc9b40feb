#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {

struct StateGraph;

// Moves a model through named states as game code sets parameters. docs/content.md shows how to write one.
//
// Parameters need no declaring, so code may set some that a model has no use for. What the present state has no track
// for rests as the template placed it. Switching the animator off forgets its parameters and states.
class Animator : public ClipPlayer {
public:
    static void Describe(Fields<Animator>& fields);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const { return _parameters.Get(name); }

    // A trigger stays set until a transition uses it up.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetFloat(name, 0.0f); }

    // Jumps to the start of that state, in the first layer that has it. Logs an error if none has.
    void Play(const std::string& state);
    const std::string& CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    // How many times over the present state's clip has played: 1 at its end, and counting on.
    float NormalizedTime(int layer = 0) const;

    // -1 when there is no such layer, and that is a layer whose weight may be set to no effect.
    int LayerIndex(std::string_view name) const;
    // How far a layer's pose covers that of the layers before it, from 0 to 1.
    void SetLayerWeight(int layer, float weight);

private:
    struct Layer {
        void Enter(std::size_t newState, float newBlend);
        void FollowTransition(AnimatorParameters& parameters);
        void Cover(Puppet::Pose& below, const AnimatorParameters& parameters);

        std::shared_ptr<const StateGraph> graph;
        float weight = 1.0f;
        std::size_t state = 0;
        double time = 0.0;
        float blend = 0.0f;
        Puppet::Pose pose;
        Puppet::Pose blendFrom;
    };

    struct Controller {
        void Read(const Node& node, const Reader& reader);
        void CopyFrom(const Controller& original, const Remap& remap);
        void AddLayer(const Node& node, const Reader& reader);
        void Rewind();

        std::vector<Layer> layers;
        Puppet puppet;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    Controller controller;

    AnimatorParameters _parameters;
    Puppet::Pose _pose;
};

}  // namespace engine
