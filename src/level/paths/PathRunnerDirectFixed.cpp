/*
 * Walks the object from node to node and carries the surplus of a step round the corner.
 * OnPhysicsStep decides when a node is reached, and ChooseNextNode then changes _currentIndex and,
 * at an end, _back.
 */
#include "level/paths/PathRunnerDirectFixed.h"

#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "level/paths/PathController.h"

using namespace engine;

void PathRunnerDirectFixed::Describe(Fields<PathRunnerDirectFixed>& fields) {
    fields.Add("_paths", &PathRunnerDirectFixed::_paths)
        .Add("_speed", &PathRunnerDirectFixed::_speed)
        .Add("_startIndex", &PathRunnerDirectFixed::_startIndex)
        .Add("_back", &PathRunnerDirectFixed::_back)
        .Add("_isLoop", &PathRunnerDirectFixed::_isLoop);
}

void PathRunnerDirectFixed::Validate() const {
    if (!_paths || _startIndex < 0 || _startIndex >= std::ssize(_paths->GetWorldPaths()))
        throw std::invalid_argument("it needs _paths, and a _startIndex that is one of their points");
}

void PathRunnerDirectFixed::OnCreate() {
    _nodes = PathController::RequirePoints(_paths);
    _currentIndex = _startIndex;
}

void PathRunnerDirectFixed::OnPhysicsStep() {
    const Vec3 node = _nodes.at(_currentIndex);
    const float step = _speed * Time::Delta();
    const float remaining = Distance(Owner().Position(), node);
    if (step < remaining) return Owner().SetPosition(MoveTowards(Owner().Position(), node, step));

    // The reached node was copied above because this call changes _currentIndex. A step of 0.05
    // with 0.02 remaining puts the object 0.03 past the node, towards the new one.
    ChooseNextNode();
    Owner().SetPosition(node + Normalized(_nodes[_currentIndex] - node) * (step - remaining));
}

void PathRunnerDirectFixed::ChooseNextNode() {
    const int count = static_cast<int>(_nodes.size());
    if (!_isLoop && _currentIndex == (_back ? 0 : count - 1)) _back = !_back;
    // Adding count keeps the sum from going below 0: of 4 nodes, going back from 0 gives 3.
    // Without _isLoop, _back has just flipped at an end, so 3 leads to 2.
    _currentIndex = (_currentIndex + (_back ? -1 : 1) + count) % count;
}
