#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

// A thing in the scene: a name, a pose, children, and the components that give it looks and behaviour.
// The engine owns every object; Scene.h has the ways to make and find them.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Whether the object and all its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    // The create, enable and disable callbacks run before this returns.
    void SetActive(bool active);

    // Destroys the object and its children at the end of the frame.
    void Destroy();
    // Destroys them at once. Their memory stays until the frame is over, so the caller may be one of them.
    void DestroyNow();
    // A persistent root survives scene loads with all its children. An object that is detached from one stays
    // persistent until told otherwise.
    void SetPersistent(bool persistent);
    bool IsPersistent() const;

    // The tree.

    Ref<Object> Parent() const { return _parent; }
    Object& Root();
    // No parent makes the object a root. It becomes the last of its new siblings.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    // True for the object itself too.
    bool IsInside(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws when there is no such child.
    Ref<Object> Child(int index) const;
    // A snapshot, so that a loop over it may change the tree.
    std::vector<Ref<Object>> Children() const { return {_children.begin(), _children.end()}; }
    // Follows names separated by slashes, through inactive children too.
    Ref<Object> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The pose, relative to the parent.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.

    Vec3 Position() const { return _parent ? Vec3(WorldMatrix()[3]) : _localPosition; }
    Vec2 Position2D() const { return ToVec2(Position()); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    // Keeps z.
    void SetPosition2D(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    // Moves along the world's axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    // Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;
    // Changes whenever the world pose may have, which lets systems skip what stands still.
    std::uint32_t PoseVersion() const;
    // From now on, every change of the world pose calls the components' OnMoved.
    void ReportMoves() { _reportsMoves = true; }

    // Components are found by class, base class or interface, in the order they were added.

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassInfo::Of<T>()));
    }
    Component& AddComponent(const ClassInfo& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    // The searches below start with the object itself.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParents<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> found = GetComponent<T>()) return found;
        for (const Object* child : _children) {
            if (!child->IsSeenBy(search)) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        VisitTree(search, [&found](const Object& object) { object.AppendComponents(found); });
        return found;
    }

    // For the engine's own loops, which run no game code and so need no snapshot.

    std::span<Object* const> ChildList() const { return _children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return _components; }

    // Parents first.
    template <class Visitor>
    void VisitTree(Search search, const Visitor& visit) const {
        visit(*this);
        for (const Object* child : _children) {
            if (child->IsSeenBy(search)) child->VisitTree(search, visit);
        }
    }

private:
    friend class World;

    Object();

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    bool IsSeenBy(Search search) const { return search == Search::IncludeInactive || _isActiveSelf; }
    void MarkMoved();

    Vec3 _localPosition{0.0f};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1.0f};
    mutable bool _isMatrixStale = true;
    bool _reportsMoves = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isPersistent = false;
    bool _isLive = false;  // false for a template's prototype and for a tree that is still being built
    bool _isDying = false;
    int _layer = 0;
    std::uint32_t _poseVersion = 0;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable Mat4 _worldMatrix{1.0f};
    std::size_t _storeIndex = 0;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
