#pragma once

#include <optional>

#include "engine/animation/Clip.h"

namespace engine {

// One layer of an animator as content describes it: states, each with a clip, and the ways between them.
struct StateGraph {
    // "open", "not open", "MoveX > 0.1", "AttackIndex == 1", or "done" for a clip that has played through.
    struct Condition {
        enum class Test { Done, Equal, Unequal, Above, Below };

        std::string parameter;
        Test test;
        float number = 0.0f;
    };

    struct Transition {
        bool IsOpen(const AnimatorParameters& parameters, bool isClipDone) const;
        void UseUpTriggers(AnimatorParameters& parameters) const;

        std::size_t target;
        std::vector<Condition> conditions;
    };

    struct State {
        std::string name;
        Clip clip;
        float blend = 0.0f;  // seconds over which the pose before gives way to this state's
        std::vector<Transition> transitions;
    };

    StateGraph(const Node& node, const Reader& reader, Puppet& puppet);

    std::optional<std::size_t> Find(std::string_view stateName) const;

    std::string name;
    float weight = 1.0f;
    std::vector<State> states;  // it starts in the first
    std::vector<Transition> fromAnyState;
    std::vector<std::size_t> properties;  // all that its clips change

private:
    std::vector<Transition> ReadTransitions(const Node* map) const;
};

}  // namespace engine
