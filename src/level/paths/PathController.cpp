/*
 * Turns a list of points into a line that can be asked for places and directions by length or by
 * share of length. Such questions go through pathLength, which has UpdateData measure the line
 * once and reuses the result until SetDirty(true). GetWorldPaths and GetLocalPaths bypass that
 * cache and build a new list from the stored points.
 */
#include "level/paths/PathController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"

using namespace engine;

void PathController::Describe(Fields<PathController>& fields) {
    fields.Add("_points", &PathController::_points)
        .Add("_isClose", &PathController::_isClose)
        .Add("_isLocal", &PathController::_isLocal);
}

std::vector<Vec3> PathController::RequirePoints(Ref<PathController> path) {
    if (!path) throw std::runtime_error(kMissing);
    return path->GetWorldPaths();
}

void PathController::Validate() const {
    // For an empty list all_of is true without calling front(), so no points, a single point and
    // equal points are all refused. What passes has a length above 0, which the fmod in
    // GetWorldPointFromLength needs.
    if (std::ranges::all_of(_points, [this](Vec3 point) { return point == _points.front(); }))
        throw std::invalid_argument("a path needs at least two different points");
}

float PathController::pathLength() {
    UpdateData();
    return _pathLength;
}

void PathController::UpdateData() {
    if (!std::exchange(_isDirty, false)) return;
    const int count = PointCount();
    // Closing a path of two points would count the same stretch twice, so it keeps one segment.
    const int segments = _isClose && count > 2 ? count : count - 1;
    _subPathLengths.clear();
    _pathLength = 0.0f;
    for (int i = 0; i < segments; ++i)
        _pathLength += _subPathLengths.emplace_back(Distance(_points[i], _points[(i + 1) % count]));
    _worldPoints = GetWorldPaths();
}

PathController::Segment PathController::GetPointIndex(float process) {
    // GetLength comes first because it also fills _subPathLengths. With lengths 3 and 4, process
    // 0.5 gives a target of 3.5 and so segment {1, 2}. A target exactly on a corner belongs to the
    // segment before it.
    const float target = GetLength(process);
    float walked = 0.0f;
    for (int i = 0; const float length : _subPathLengths) {
        walked += length;
        if (walked >= target) return {i, (i + 1) % PointCount()};
        ++i;
    }
    return {0, 1};
}

PathController::Segment PathController::GetNextPointIndex(float process, bool isForward, bool loopOrPingpong) {
    const int count = PointCount();
    Segment segment = GetPointIndex(process);
    for (int& index : segment) {
        index += isForward ? 1 : -1;
        if (loopOrPingpong) {
            index = (index + count) % count;
        } else {
            // Mirrors the index at the ends. With 4 points, {2, 3} forwards becomes {3, 4} and
            // then {3, 2}. Backwards, {0, 1} becomes {-1, 0} and then {1, 0}, which Along negates,
            // so it points away from the start.
            index = index >= count ? index - 2 : std::abs(index);
        }
    }
    return segment;
}

Vec3 PathController::GetDirection(float process, bool isForward) {
    return Along(GetPointIndex(process), isForward);
}

Vec3 PathController::GetNextDirection(float process, bool isForward, bool loopOrPingpong) {
    return Along(GetNextPointIndex(process, isForward, loopOrPingpong), isForward);
}

Vec3 PathController::Along(Segment segment, bool isForward) const {
    const Vec3 forward = Normalized(_points.at(segment[1]) - _points.at(segment[0]));
    return isForward ? forward : -forward;
}

Vec3 PathController::GetWorldPointFromProcess(float process) {
    return GetWorldPointFromLength(GetLength(Clamp01(process)));
}

Vec3 PathController::GetWorldPointFromLength(float length) {
    // pathLength also refreshes the cached lists, so it must be called before the loop reads them.
    // With lengths 3 and 4, a length of 5 leaves 2 on the second segment, and 7 wraps to 0.
    float left = std::fmod(std::max(length, 0.0f), pathLength());
    std::size_t i = 0;
    while (i < _subPathLengths.size() && left > _subPathLengths[i]) left -= _subPathLengths[i++];
    const Vec3 from = _worldPoints.at(i);
    return from + Normalized(_worldPoints[(i + 1) % _worldPoints.size()] - from) * left;
}

std::vector<Vec3> PathController::StoredLine() const {
    std::vector<Vec3> line = _points;
    if (_isClose && line.size() > 1) line.push_back(_points.front());
    return line;
}

std::vector<Vec3> PathController::GetWorldPaths() const {
    std::vector<Vec3> line = StoredLine();
    if (_isLocal) {
        for (Vec3& point : line) point = Owner().ToWorld(point);
    }
    return line;
}

std::vector<Vec3> PathController::GetLocalPaths() const {
    std::vector<Vec3> line = StoredLine();
    if (!_isLocal) {
        for (Vec3& point : line) point = Owner().ToLocal(point);
    }
    return line;
}

void PathController::OnDrawGizmos(Gizmos& gizmos) {
    const std::vector<Vec3> line = GetWorldPaths();
    gizmos.SetColor(kWhite);
    for (std::size_t i = 1; i < line.size(); ++i) gizmos.Line(line[i - 1], line[i]);
}
