/*
 * Plays layers of states over one shared puppet. Each Advance starts from the rest pose and lets
 * every layer in turn follow a transition, move its clock and lay its pose over the result; then
 * the pose is shown and the clips' calls are made. The state graphs are constant and shared
 * between copies, while state, time and blend belong to each layer.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateGraph.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<ClipPlayer>()
        .Add("controller", &Animator::controller)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Controller::Read(const Node& node, const Reader& reader) {
    const Node fields = Clip::Resolve(node);
    fields.AllowKeys({"states", "any", "layers"});
    *this = {};
    // The top level of the file is itself the first layer, and those under "layers" go on top of
    // it in order.
    AddLayer(fields, reader);
    if (const Node* more = fields.Find("layers")) {
        for (const Node& layer : more->Items()) {
            layer.AllowKeys({"name", "weight", "states", "any"});
            AddLayer(layer, reader);
        }
    }
    // AddLayer fills in the graph alone; the weight written in the content reaches the layer here.
    Rewind();
}

void Animator::Controller::CopyFrom(const Controller& original, const Remap& remap) {
    // This shares the graphs and copies the original's progress too, which the Rewind below wipes
    // out.
    layers = original.layers;
    puppet.CopyFrom(original.puppet, remap);
    Rewind();
}

void Animator::Controller::AddLayer(const Node& node, const Reader& reader) {
    layers.emplace_back(std::make_shared<StateGraph>(node, reader, puppet));
}

void Animator::Controller::Rewind() {
    // Leaves just the graph and its weight: the first state, time zero and an empty pose, so that
    // the next state entered has nothing to blend from.
    for (Layer& layer : layers) layer = {layer.graph, layer.graph->weight};
    puppet.Forget();
}

void Animator::SetFloat(std::string_view name, float value) {
    _parameters.values[std::string(name)] = {value};
}

void Animator::SetTrigger(const std::string& name) {
    _parameters.values[name] = {.number = 1.0f, .isTrigger = true};
}

void Animator::Play(const std::string& state) {
    for (Layer& layer : controller.layers) {
        // A blend of zero makes the jump immediate, whereas a transition uses the blend time of
        // the state it enters.
        if (const std::optional<std::size_t> found = layer.graph->Find(state)) return layer.Enter(*found, 0.0f);
    }
    Log::Error("The animator of {} has no state {}", Owner().Path(), state);
}

const std::string& Animator::CurrentState(int layer) const {
    const Layer& asked = controller.layers.at(layer);
    return asked.graph->states[asked.state].name;
}

float Animator::NormalizedTime(int layer) const {
    const Layer& asked = controller.layers.at(layer);
    const float length = asked.graph->states[asked.state].clip.Length();
    // Time is not wrapped for a loop: 3 seconds into a clip of 2 give 1.5. A clip without length
    // counts as played.
    return length > 0.0f ? static_cast<float>(asked.time / length) : 1.0f;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int index = 0; const Layer& layer : controller.layers) {
        if (layer.graph->name == name) return index;
        ++index;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The -1 of LayerIndex is ignored, but an index past the last layer throws.
    if (layer >= 0) controller.layers.at(layer).weight = Clamp01(weight);
}

void Animator::OnDisable() {
    _parameters = {};
    controller.Rewind();
}

void Animator::Advance(float seconds) {
    std::vector<std::size_t> calls;
    _pose = controller.puppet.Rest();
    for (Layer& layer : controller.layers) {
        layer.FollowTransition(_parameters);
        // Comes after the transition and before the clock moves, so a cue at time zero of a state
        // just entered is caught.
        layer.graph->states[layer.state].clip.CollectCalls(layer.time, layer.time + seconds, calls);
        layer.time += seconds;
        layer.Cover(_pose, _parameters);
    }
    controller.puppet.Show(_pose);
    // The calls wait until the layers are done, because one of them may play another state or
    // switch the animator off.
    for (const std::size_t call : calls) controller.puppet.Call(call);
}

void Animator::Layer::Enter(std::size_t newState, float newBlend) {
    state = newState;
    time = 0.0;
    blend = pose.empty() ? 0.0f : newBlend;
    // The layer's latest pose may itself be halfway through a blend; starting from it keeps an
    // interrupted transition from jumping.
    blendFrom = pose;
}

// Takes at most one transition a frame: those from any state come first, then the present state's
// own, each in order. Triggers are used up by the one that is taken.
void Animator::Layer::FollowTransition(AnimatorParameters& parameters) {
    const StateGraph::State& present = graph->states[state];
    const bool isDone = time > present.clip.Length();
    const auto take = [&](const StateGraph::Transition& transition) {
        if (!transition.IsOpen(parameters, isDone)) return false;
        transition.UseUpTriggers(parameters);
        return true;
    };
    const auto enter = [this](std::size_t target) { Enter(target, graph->states[target].blend); };

    for (const StateGraph::Transition& transition : graph->fromAnyState) {
        // A trigger restarts the present state, but a condition that goes on holding must not do so at every frame.
        if (take(transition) && (transition.target != state || !transition.IsOpen(parameters, isDone)))
            return enter(transition.target);
    }
    for (const StateGraph::Transition& transition : present.transitions) {
        if (take(transition)) return enter(transition.target);
    }
}

void Animator::Layer::Cover(Puppet::Pose& below, const AnimatorParameters& parameters) {
    // Starting from the pose below lets properties without a track in this state show the layers
    // underneath.
    pose = below;
    graph->states[state].clip.Sample(time, parameters, pose);
    for (const std::size_t i : graph->properties) {
        if (time < blend) pose[i] = Lerp(blendFrom[i], pose[i], Eased(Ease::OutQuad, static_cast<float>(time) / blend));
        // With a weight of 0.25, 0 below and 8 here give 2. The layer's own pose keeps the 8, so
        // that a later blend starts from the unweighted value.
        below[i] = Lerp(below[i], pose[i], weight);
    }
}

}  // namespace engine
