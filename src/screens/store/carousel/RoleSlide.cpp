/*
 * Builds a row of ball models, moves it by finger or glide, and tells listeners which ball is
 * current. Every movement goes through Place, which derives a ball's depth from its x, so the V
 * shape holds wherever the row stands. The index is set before OnChangeRole is raised, because
 * listeners read CurrentRoleInfo. Each frame the glide comes first, then the search for the middle
 * ball, and last the locks and the arrow, which follow the new positions.
 */
#include "screens/store/carousel/RoleSlide.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "screens/level/equipment/UIGoodsData.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/stage/MainSceneShowRoleInfo.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kArrowHeight = -0.6f;

float XOf(const Ref<MainSceneShowRoleInfo>& ball) {
    return ball->Owner().LocalPosition().x;
}

}  // namespace

void RoleSlide::Describe(Fields<RoleSlide>& fields) {
    fields.Add("Arrow", &RoleSlide::Arrow)
        .Add("LockPrefab", &RoleSlide::LockPrefab)
        .Add("x_spacing", &RoleSlide::x_spacing)
        .Add("z_spacing", &RoleSlide::z_spacing)
        .Add("moveTime", &RoleSlide::moveTime);
}

void RoleSlide::OnCreate() {
    init = this;
    OnChangeRole.Add(this, &RoleSlide::changeArrow);
}

void RoleSlide::OnStart() {
    NotBuyRole.clear();
    InitRoles();
}

void RoleSlide::InitRoles() {
    posList.clear();
    std::vector<UIGoodsData> balls = GoodsOfType(Data::ItemType::Ball);
    // False sorts before true, so owned balls lead and price decides within each group: owned at
    // 500, unowned at 100 and owned at 0 become 0, 500, 100. Equal ranks keep the order of
    // GoodsOfType.
    const auto rank = [](const UIGoodsData& goods) { return std::pair(!goods.IsOwned(), goods.Goods->Price); };
    std::ranges::stable_sort(balls, {}, rank);
    // With no ball owned, none is added.
    if (std::ranges::none_of(balls, &UIGoodsData::IsOwned)) balls.clear();

    for (const UIGoodsData& goods : balls) AddBall(goods);
    FindChilds();
    ChildsSorting(App::Archive().LastSelectRole());
}

void RoleSlide::AddBall(const UIGoodsData& goods) {
    const Data::RoleData* role = App::Data().LoadRole(goods.Item->ToInt());
    const Ref<Object> model = App::Resource().Create("SkinBall", role->PrefabName);
    model->SetParent(Owner(), Keep::LocalPose);
    const Ref<MainSceneShowRoleInfo> info = model->AddComponent<MainSceneShowRoleInfo>();
    info->_RoleData = role;
    info->itemData = goods.Item;
    if (goods.IsOwned()) return;

    // The lock hangs from the camera and not from the ball, so it does not turn as the ball spins.
    // OnFrame copies the ball's position to it.
    const Ref<Object> lock = Instantiate(LockPrefab, {.parent = MainSceneCamera::Inst()->CameraTransform()});
    posList.emplace_back(model, lock);
    NotBuyRole[goods.Goods->ID] = lock;
}

void RoleSlide::FindChilds() {
    Childs = Owner().GetComponentsInChildren<MainSceneShowRoleInfo>();
}

void RoleSlide::ChildsSorting(int roleId) {
    const auto found = std::ranges::find(Childs, roleId, [](const auto& ball) { return ball->_RoleData->ID; });
    if (found == Childs.end()) return Log::Error("选择角色,出现错误.");

    _currentSelectRoleIndex = static_cast<int>(found - Childs.begin());
    for (int i = 0; i < RoleCount(); ++i) {
        Place(Childs[i]->Owner(), static_cast<float>(i - _currentSelectRoleIndex) * x_spacing);
    }
    Spin(**found);
    // Listeners hear of the first ball a frame later, so those that subscribe in the meantime are
    // told too.
    StartRoutine(InitRoleInfo());
}

Routine RoleSlide::InitRoleInfo() {
    co_await NextFrame();
    OnChangeRole();
}

void RoleSlide::Place(Object& ball, float x) const {
    // With the default spacings, a ball two places to the left has x = -3 and z = 3 / 1.5 * 1.4 =
    // 2.8. x_spacing must not be zero.
    ball.SetLocalPosition({x, 0.0f, std::abs(x) / x_spacing * z_spacing});
}

void RoleSlide::Spin(MainSceneShowRoleInfo& ball) {
    if (oldRole) oldRole->OnUnSele();
    ball.OnSele();
    oldRole = ball;
}

void RoleSlide::TouchMoveChilds(float x_Move) {
    // The finger takes over from a running glide, which would otherwise go on adding its own
    // steps.
    startMoveToIndex = false;
    moveChilds(x_Move);
}

void RoleSlide::moveChilds(float x_Move) {
    for (const auto& ball : Childs) Place(ball->Owner(), XOf(ball) + x_Move);
}

void RoleSlide::MoveToIndex(int index) {
    if (index < 0 || index >= RoleCount()) return;
    _currentSelectRoleIndex = index;
    OnChangeRole();
    startMoveToIndex = true;
    // The row has to move by the opposite of the ball's x: a ball at 3 needs -3 to reach the
    // middle.
    move_Dir = -XOf(Childs[index]);
    current_move_x = 0.0f;
    Spin(*Childs[index]);
}

void RoleSlide::Step(int direction) {
    // At either end the clamp gives the current index again. The test for the count also keeps
    // clamp's upper bound from falling below 0 in an empty row.
    if (RoleCount() > 1) MoveToIndex(std::clamp(_currentSelectRoleIndex + direction, 0, RoleCount() - 1));
}

void RoleSlide::OnTouchMoveOver(bool isMove) {
    if (Childs.empty()) return;
    const auto nearest = std::ranges::min_element(Childs, {}, [](const auto& ball) { return std::abs(XOf(ball)); });
    const int index = static_cast<int>(nearest - Childs.begin());
    if (isMove) return MoveToIndex(index);
    // Compared with the ball last found in the middle, not with the current one. After MoveToIndex
    // the old ball is still nearest for a while, and the new choice must stand until the row has
    // moved.
    if (std::exchange(UpIndex, index) == index) return;
    _currentSelectRoleIndex = index;
    OnChangeRole();
}

void RoleSlide::OnFrame() {
    if (Childs.empty()) return;
    if (startMoveToIndex) Glide();
    OnTouchMoveOver(false);
    for (const auto& [model, lock] : posList) {
        // A bought ball's lock is destroyed while its pair stays in posList.
        if (model && lock) lock->SetPosition(model->Position());
    }
    PlaceArrow();
}

void RoleSlide::Glide() {
    // The speed grows with the distance, so each glide takes moveTime: for -3 in 0.2 s, a frame of
    // 0.02 s covers 0.3.
    const float travelled = MoveTowards(current_move_x, move_Dir, std::abs(move_Dir) * Time::RealDelta() / moveTime);
    // moveChilds takes a relative step, so only what was added since the last frame is passed on.
    moveChilds(travelled - std::exchange(current_move_x, travelled));
    startMoveToIndex = travelled != move_Dir;
}

void RoleSlide::changeArrow() {
    Arrow->SetParent(Owner());
    Arrow->SetRotation(kNoRotation);
    PlaceArrow();
}

void RoleSlide::PlaceArrow() {
    const Vec3 ball = CurrentRoleInfo().Owner().LocalPosition();
    Arrow->SetLocalPosition({ball.x, kArrowHeight, ball.z});
}
