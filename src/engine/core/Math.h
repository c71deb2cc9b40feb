// The engine's vectors and the arithmetic that game code leans on.
//
// Space is left-handed: x right, y up, the camera looks along +z. Angles are degrees, and a positive turn about z
// is anticlockwise on screen. Nothing here answers NaN for a zero vector or an empty range.
#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// GLM leaves these uninitialised by default: declare members as `Vec2 velocity{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline Vec3 ToVec3(Vec2 point, float z = 0.0f) {
    return {point.x, point.y, z};
}
inline Vec2 ToVec2(Vec3 point) {
    return {point.x, point.y};
}

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float share) {
    return from * (1.0f - share) + to * share;
}

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

// The share, from 0 to 1, of the way from `from` to `to` at which `value` lies.
float InverseLerp(float from, float to, float value);
// Wraps `value` into [0, length).
float Repeat(float value, float length);
// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float share);
float MoveTowardsAngle(float from, float to, float maxStep);

template <glm::length_t N>
float SqrLength(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t N>
float Length(glm::vec<N, float> vector) {
    return glm::length(vector);
}

template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::distance(a, b);
}

// The unit vector along `vector`, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    constexpr float kShortest = 1e-9f;
    const float length = Length(vector);
    return length > kShortest ? vector / length : glm::vec<N, float>(0.0f);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unsigned angle between two directions, from 0 to 180.
float Angle(Vec3 a, Vec3 b);
float Angle(Vec2 a, Vec2 b);
// The anticlockwise turn from one direction to another, from -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 vector, float degrees);

Quat AngleAxis(float degrees, Vec3 axis);
// A turn in the play plane.
Quat TurnZ(float degrees);
// The turn in the play plane that points an object's up axis along `direction`.
Quat Facing(Vec2 direction);
// Points the forward axis along `forward`, with the up axis as near to `up` as it gets.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// Euler angles turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360); a rounding error just below zero reads as 0.
Vec3 ToEuler(Quat rotation);
Quat Inverse(Quat rotation);
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float share);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
