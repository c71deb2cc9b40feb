/*
 * Computes wrapped values, limited steps, angles and rotations. Angle arithmetic goes through
 * DeltaAngle, which uses Repeat to find the shorter way round. Rotations are built mostly from
 * AngleAxis and Normalized, whose zero vector for a missing direction ends as no rotation instead
 * of NaN. Quaternions passed in must have unit length, since Inverse only conjugates them.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

// -90 becomes 270, but -0.001 becomes 0 rather than 359.999.
float ToEulerRange(float radians) {
    constexpr float kRoundingError = 0.005f;  // degrees
    const float degrees = radians * kRadiansToDegrees;
    if (degrees < -kRoundingError) return degrees + kFullTurn;
    return degrees > 0.0f ? degrees : 0.0f;
}

// `direction` must have unit length, because its z is read as the alignment with the forward axis.
// Close to that axis the cross product would shrink towards zero, so up is used instead.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kUp));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, as -1e-9 + 360 does in a float, and that has to read
    // as 0.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 is 1 past the turning point and gives 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, the difference of -340 wraps to 20. From 10 to 350, it wraps to 340 and then
    // becomes -20.
    const float turn = Repeat(to - from, kFullTurn);
    return turn > kHalfTurn ? turn - kFullTurn : turn;
}

float LerpAngle(float from, float to, float share) {
    return from + DeltaAngle(from, to) * Clamp01(share);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
    // Adding zero turns a negative zero, which would read as a half turn, into a positive one.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadiansToDegrees;
}

float Angle(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to) + 0.0f, glm::dot(from, to) + 0.0f) * kRadiansToDegrees;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.0f) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat TurnZ(float degrees) {
    return glm::angleAxis(degrees * kDegreesToRadians, kForward);
}

Quat Facing(Vec2 direction) {
    return TurnZ(SignedAngle(ToVec2(kUp), direction));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // There is no sideways axis when `forward` is zero or parallel to `up`.
    if (x == Vec3(0.0f)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    Vec3 axis = Normalized(glm::cross(a, b));
    // Opposite directions in the play plane turn within that plane.
    if (axis == Vec3(0.0f)) axis = glm::cross(AnyPerpendicular(a), a);
    return AngleAxis(Angle(a, b), axis);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * TurnZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineX = -m[2][1];
    // Here the y and z turns share one axis, so y takes the whole turn and z is 0. This also keeps
    // asin away from a sine that rounding has pushed past 1, which would give NaN.
    if (std::abs(sineX) > kGimbalLock) {
        return {ToEulerRange(Sign(sineX) * kPi / 2.0f), ToEulerRange(std::atan2(-m[0][2], m[0][0])), 0.0f};
    }
    return {ToEulerRange(std::asin(sineX)), ToEulerRange(std::atan2(m[2][0], m[2][2])),
            ToEulerRange(std::atan2(m[0][1], m[1][1]))};
}

Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute w keeps the angle
    // within 0 to 180.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat Slerp(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for zero prevents a division by zero when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
