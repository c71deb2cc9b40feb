#pragma once

#include <map>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class MainSceneShowRoleInfo;
struct UIGoodsData;

// A carousel of all the balls, in a V that points at the camera: first those that are owned, then those for sale, each
// behind a lock. It follows the finger, and glides to the nearest ball when let go. It moves on real time.
class RoleSlide : public engine::Component {
public:
    static void Describe(engine::Fields<RoleSlide>& fields);

    // The one that was created last.
    static engine::Ref<RoleSlide> Init() { return init; }

    int RoleCount() const { return static_cast<int>(Childs.size()); }
    MainSceneShowRoleInfo& CurrentRoleInfo() const { return *Childs.at(_currentSelectRoleIndex); }

    void InitRoles();
    void FindChilds();
    // Lays the balls out with that role in the middle.
    void ChildsSorting(int roleId);
    void AddRole() {}

    void TouchMoveChilds(float x_Move);
    void moveChilds(float x_Move);
    void MoveToIndex(int index);
    // Makes the ball nearest the middle the current one, and with `isMove` glides to it.
    void OnTouchMoveOver(bool isMove);
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    void changeArrow();

    engine::Hook<> OnChangeRole;
    std::map<int, engine::Ref<engine::Object>> NotBuyRole;  // the locks, by goods id

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Routine InitRoleInfo();
    void AddBall(const UIGoodsData& goods);
    void Place(engine::Object& ball, float x) const;
    void Spin(MainSceneShowRoleInfo& ball);
    void Step(int direction);
    void Glide();
    void PlaceArrow();

    static inline engine::Ref<RoleSlide> init;

    engine::Ref<engine::Object> Arrow;  // below the current ball
    engine::Template LockPrefab;
    float x_spacing = 1.5f;
    float z_spacing = 1.4f;  // how much further back each ball stands than its inner neighbour
    float moveTime = 0.2f;

    std::vector<engine::Ref<MainSceneShowRoleInfo>> Childs;
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Ref<engine::Object>>> posList;  // a ball and its lock
    int _currentSelectRoleIndex = -1;
    int UpIndex = -1;                            // the ball last found in the middle
    engine::Ref<MainSceneShowRoleInfo> oldRole;  // the one that spins
    bool startMoveToIndex = false;
    float move_Dir = 0.0f;        // the whole of the glide
    float current_move_x = 0.0f;  // as much of it as is done
};
