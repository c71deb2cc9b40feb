/*
 * Builds one animator layer from content and answers which of its transitions are open. The
 * constructor reads all states with their clips first and the transitions afterwards, turning
 * state names into indices on the way. Conditions are short texts that ParseCondition breaks into
 * a parameter, a test and a number. IsOpen only looks at the parameters; resetting the triggers
 * that a transition used is a separate call, UseUpTriggers.
 */
#include "engine/animation/StateGraph.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/content/Node.h"

namespace engine {
namespace {

using Test = StateGraph::Condition::Test;

std::optional<StateGraph::Condition> ParseCondition(const std::string& text) {
    static const std::map<std::string, Test> kComparisons{
        {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Above}, {"<", Test::Below}};

    std::istringstream words(text);
    std::string first;
    std::string second;
    words >> first >> second;
    if (first.empty()) return std::nullopt;
    // A lone name means "not 0", as number defaults to 0, so "open" holds for any other value. The
    // word "done" is taken, and cannot test a parameter of that name.
    if (second.empty()) return {{first, first == "done" ? Test::Done : Test::Unequal}};
    // The eof check turns away trailing words: "not open now" falls through, and "open" is no
    // comparison.
    if (first == "not" && words.eof()) return {{second, Test::Equal}};

    float number = 0.0f;
    // The number must end the text, so "MoveX > 0.1 2" is refused.
    if (!kComparisons.contains(second) || !(words >> number) || !words.eof()) return std::nullopt;
    return {{first, kComparisons.at(second), number}};
}

}  // namespace

bool StateGraph::Transition::IsOpen(const AnimatorParameters& parameters, bool isClipDone) const {
    // With no conditions all_of is true, so such a transition is open at once.
    return std::ranges::all_of(conditions, [&](const Condition& condition) {
        const float value = parameters.Get(condition.parameter);
        switch (condition.test) {
            case Test::Done: return isClipDone;
            case Test::Equal: return value == condition.number;
            case Test::Unequal: return value != condition.number;
            case Test::Above: return value > condition.number;
            case Test::Below: return value < condition.number;
        }
        return false;
    });
}

void StateGraph::Transition::UseUpTriggers(AnimatorParameters& parameters) const {
    for (const Condition& condition : conditions) {
        const auto found = parameters.values.find(condition.parameter);
        // Plain bools and numbers keep their value, and find adds no entry for a parameter that
        // was never set.
        if (found != parameters.values.end() && found->second.isTrigger) found->second.number = 0.0f;
    }
}

StateGraph::StateGraph(const Node& node, const Reader& reader, Puppet& puppet) {
    if (const Node* given = node.Find("name")) name = given->Text();
    if (const Node* given = node.Find("weight")) weight = given->AsFloat();

    const std::span entries = node.Require("states").Entries();
    if (entries.empty()) node.Expected("at least one state");
    // A set, because several states may change the same property, and properties should list it
    // once. The indices are comparable since all the clips register with the same puppet.
    std::set<std::size_t> changed;
    for (const Node::Entry& entry : entries) {
        entry.value.AllowKeys({"tracks", "events", "length", "loop", "blend", "next"});
        State& state = states.emplace_back(entry.Name(), Clip(entry.value, reader, puppet));
        if (const Node* blend = entry.value.Find("blend")) state.blend = blend->AsFloat();
        for (const std::size_t property : state.clip.PropertyIndices()) changed.insert(property);
    }
    properties.assign(changed.begin(), changed.end());

    // Needs a second pass: a state may lead to one further down, which Find could not see until
    // all are in the list. Entry i made state i, so the indices match.
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i].transitions = ReadTransitions(entries[i].value.Find("next"));
    fromAnyState = ReadTransitions(node.Find("any"));
}

std::optional<std::size_t> StateGraph::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    if (found == states.end()) return std::nullopt;
    return found - states.begin();
}

std::vector<StateGraph::Transition> StateGraph::ReadTransitions(const Node* map) const {
    std::vector<Transition> transitions;
    if (!map) return transitions;
    for (const Node::Entry& entry : map->Entries()) {
        const std::optional<std::size_t> target = Find(entry.Name());
        if (!target) entry.key.Expected("the name of a state");
        Transition& transition = transitions.emplace_back(*target);
        // A single condition may stand without a list, and is read as a list of one. Several must
        // all hold.
        for (const Node& item : entry.value.IsScalar() ? std::span(&entry.value, 1) : entry.value.Items()) {
            const std::optional<Condition> condition = ParseCondition(item.Text());
            if (!condition)
                item.Expected("a condition: done, NAME, not NAME, or NAME with ==, !=, > or < and a number");
            transition.conditions.push_back(*condition);
        }
    }
    return transitions;
}

}  // namespace engine
