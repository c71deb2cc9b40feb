#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

// A line of points that runners follow. Places on it are given as a process: a share of its length, from 0 to 1.
//
// It measures itself at the first question, so moving its object afterwards does not move the path. A local path's
// object must not be scaled.
class PathController : public engine::Component {
public:
    // A stretch between two of the points, by their indices.
    using Segment = std::array<int, 2>;

    // What a runner without a path complains with.
    static constexpr const char* kMissing = "没有设置路径控制器。";

    static void Describe(engine::Fields<PathController>& fields);
    // The path's world points; throws when there is no path.
    static std::vector<engine::Vec3> RequirePoints(engine::Ref<PathController> path);

    bool isDirty() const { return _isDirty; }
    void SetDirty(bool dirty) { _isDirty = dirty; }
    bool isClose() const { return _isClose; }
    float pathLength();
    void UpdateData();

    float GetLength(float process) { return pathLength() * process; }
    Segment GetPointIndex(float process);
    // The segment after that one, on a path that is run round and round, or else to and fro.
    Segment GetNextPointIndex(float process, bool isForward, bool loopOrPingpong);
    // Directions are in the space of the stored points.
    engine::Vec3 GetDirection(float process, bool isForward);
    engine::Vec3 GetNextDirection(float process, bool isForward, bool loopOrPingpong);

    // The whole length wraps round to the first point, even on an open path.
    engine::Vec3 GetWorldPointFromProcess(float process);
    engine::Vec3 GetWorldPointFromLength(float length);

    // From the object's present pose. A closed path's list ends with its first point again.
    std::vector<engine::Vec3> GetWorldPaths() const;
    std::vector<engine::Vec3> GetLocalPaths() const;

private:
    void Validate() const override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    int PointCount() const { return static_cast<int>(_points.size()); }
    std::vector<engine::Vec3> StoredLine() const;
    engine::Vec3 Along(Segment segment, bool isForward) const;

    std::vector<engine::Vec3> _points;
    bool _isClose = false;
    bool _isLocal = false;

    bool _isDirty = true;
    float _pathLength = 0.0f;
    std::vector<float> _subPathLengths;
    std::vector<engine::Vec3> _worldPoints;
};
