/*
 * Keeps an object's place in the tree and its pose. The pose is stored relative to the parent, and
 * world values are worked out through the chain of parents. The local pose setters end in
 * MarkMoved, which makes the cached matrices of the whole subtree stale, and WorldMatrix rebuilds
 * them when asked. Changes of parent, activity and layer, and destruction, go through the World.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// What is scaled to nothing cannot be scaled back; `fallback` stands for the lost coordinate.
Vec3 Unscaled(Vec3 vector, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = scale[axis] == 0.0f ? fallback[axis] : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

Object::Object() = default;

Object::~Object() = default;

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer && _isActive) GetSystem<World>().NotifyLayerChanged(*this);
}

void Object::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) GetSystem<World>().RefreshActive(*this);
}

void Object::Destroy() {
    GetSystem<World>().DestroyLater(*this);
}

void Object::DestroyNow() {
    if (!_isDying) GetSystem<World>().Destroy(std::array{this});
}

void Object::SetPersistent(bool persistent) {
    _isPersistent = persistent;
}

// Only the root's flag counts. On a child the flag is stored but has no effect while the child has
// a parent.
bool Object::IsPersistent() const {
    return _parent ? _parent->IsPersistent() : _isPersistent;
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object* const newParent = parent.Identity().IsSet() ? &*parent : nullptr;
    if (_isDying || newParent == _parent) return;
    if (newParent && newParent->IsInside(*this)) throw std::invalid_argument(Path() + " cannot be its own ancestor");

    // All three world values are read before a local one is written, because they are computed
    // from the local fields and the old parent. An object at world x 5 that moves under an
    // unturned, unscaled parent at x 3 gets local x 2.
    if (keep == Keep::WorldPose) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        _localPosition = newParent ? newParent->ToLocal(position) : position;
        _localRotation = newParent ? Inverse(newParent->Rotation()) * rotation : rotation;
        // On an axis where the new parent's world scale is 0, no local scale could restore the old
        // size, so the local scale stays as it was.
        _localScale = newParent ? Unscaled(scale, newParent->WorldScale(), _localScale) : scale;
    }
    GetSystem<World>().SetParent(*this, newParent);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return _children[index];
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Siblings may share a name, so a failed search below one goes on to the next: with two
    // children A, of which only the second holds B, "A/B" is still found.
    for (Object* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    const std::span siblings = GetSystem<World>().Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    GetSystem<World>().SetSiblingIndex(*this, index);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    // Turns that are multiplied together frame after frame drift away from unit length.
    constexpr float kDrift = 1e-5f;
    // The dot product is the squared length, so a length of 1.001 gives about 1.002 and is
    // normalised. A rotation within the tolerance is kept exactly, so setting it again counts as
    // no change.
    _localRotation = std::abs(glm::dot(rotation, rotation) - 1.0f) < kDrift ? rotation : glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1.0f);
}

// Undoes the poses from the root downwards, and within each one the position first, then the
// rotation, then the scale. On an axis with scale 0 the result is 0.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscaled(Inverse(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0.0f));
}

const Mat4& Object::WorldMatrix() const {
    if (_isMatrixStale) {
        Mat4 local = glm::mat4_cast(_localRotation);
        // Scaling the three rotation columns equals multiplying by a scale matrix on the right, so
        // a point is scaled first, then turned, then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1.0f);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _isMatrixStale = false;
    }
    return _worldMatrix;
}

std::uint32_t Object::PoseVersion() const {
    return _poseVersion;
}

void Object::MarkMoved() {
    _isMatrixStale = true;
    ++_poseVersion;
    // The object's own matrix is already marked stale here, but its children are marked only
    // afterwards. The loop runs over the live component list, so OnMoved must not add or remove
    // components.
    if (_reportsMoves) {
        for (const auto& component : _components) component->OnMoved();
    }
    for (Object* child : _children) child->MarkMoved();
}

Component& Object::AddComponent(const ClassInfo& type) {
    if (_isDying) throw std::logic_error("Added a component to the destroyed object " + _name);
    Component& component = World::NewComponent(*this, type);
    GetSystem<World>().Refresh(component);
    return component;
}

}  // namespace engine
