/*
 * Runs one step of a state: first its actions in list order, then its transitions, each of which
 * passes the state for its answer to the controller. The controller is what changes, not the
 * state, so several enemies can run the same one. The remaining methods edit the list of
 * transitions, which are found by id rather than by place.
 */
#include "enemies/ai/State.h"

#include <algorithm>

#include "enemies/ai/StateController.h"
#include "engine/content/Fields.h"

using namespace engine;

void Decision::Describe(Fields<Decision>& fields) {
    fields.Add("description", &Decision::description);
}

void Transition::Describe(Fields<Transition>& fields) {
    fields.Add("decision", &Transition::decision)
        .Add("trueState", &Transition::trueState)
        .Add("falseState", &Transition::falseState);
}

void State::Describe(Fields<State>& fields) {
    fields.Add("actions", &State::actions)
        .Add("transitions", &State::transitions)
        .Add("sceneGizmoColor", &State::sceneGizmoColor);
}

void State::OnLoaded() {
    for (Transition& transition : transitions) {
        // CheckTransitions calls the decision without testing it, so a gap has to be caught on
        // loading.
        if (!transition.decision) throw std::invalid_argument("a transition needs a decision");
        transition.id = idCount++;
    }
}

void State::UpdateState(StateController& controller) const {
    DoActions(controller);
    CheckTransitions(controller);
}

void State::DoActions(StateController& controller) const {
    for (const Ref<AIAction>& action : actions) action->Act(controller);
}

void State::CheckTransitions(StateController& controller) const {
    for (const Transition& transition : transitions) {
        // The loop stays with this state's list even after the controller has moved on; the new
        // state's actions first run in the next step.
        controller.TransitionToState(transition.decision->Decide(controller) ? transition.trueState
                                                                             : transition.falseState);
    }
}

Transition& State::AddTransition() {
    // The count never goes down, so ids are not reused: with 0, 1 and 2 in the list, removing 1
    // and adding another gives 3. The new transition still needs a decision before the state runs.
    return transitions.emplace_back(Transition{.id = idCount++});
}

Transition* State::GetTransition(int id) {
    const auto found = std::ranges::find(transitions, id, &Transition::id);
    return found == transitions.end() ? nullptr : &*found;
}

void State::RemoveTransition(int id) {
    std::erase_if(transitions, [id](const Transition& transition) { return transition.id == id; });
}
