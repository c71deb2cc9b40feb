// The pieces that an enemy's behaviour is put together from, in content/assets/AI/. They are shared by all enemies of
// a kind and never change: whatever does is in the StateController.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"

class State;
class StateController;

// Something that an enemy does in every tick of a state.
class AIAction : public engine::Asset {
public:
    virtual void Act(StateController& controller) const = 0;
};

// A question that an enemy asks itself in every tick of a state.
class Decision : public engine::Asset {
public:
    static void Describe(engine::Fields<Decision>& fields);

    virtual bool Decide(StateController& controller) const = 0;

private:
    std::string description;
};

// Where each answer to a question leads. No state means staying, as the controller's `remainState` does.
struct Transition {
    static void Describe(engine::Fields<Transition>& fields);

    engine::Ref<Decision> decision;
    int id = 0;
    engine::Ref<State> trueState;
    engine::Ref<State> falseState;
};

// One phase of an enemy's behaviour, such as guarding or chasing.
class State : public engine::Asset {
public:
    static void Describe(engine::Fields<State>& fields);

    void UpdateState(StateController& controller) const;
    void DoActions(StateController& controller) const;
    // Every question is asked, and the last transition that leads somewhere wins: list the most urgent last.
    void CheckTransitions(StateController& controller) const;

    engine::Color SceneGizmoColor() const { return sceneGizmoColor; }

    // For tools that build a graph. What they answer is good until the next change.
    Transition& AddTransition();
    Transition* GetTransition(int id);
    void RemoveTransition(int id);

private:
    void OnLoaded() override;

    std::vector<engine::Ref<AIAction>> actions;
    std::vector<Transition> transitions;
    engine::Color sceneGizmoColor{0.5f, 0.5f, 0.5f};

    int idCount = 0;
};
