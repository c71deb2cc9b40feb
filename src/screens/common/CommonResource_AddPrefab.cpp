/*
 * Keeps a running sum of gains and counts the label up to it. When the count is over and half a
 * real second passes without a new gain, the label hands the sum to the callback, fades while it
 * moves to its parent's origin, and is destroyed.
 */
#include "screens/common/CommonResource_AddPrefab.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/common/CounterEffects.h"

using namespace engine;

namespace {

constexpr float kIdleSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.3f;

}  // namespace

void CommonResource_AddPrefab::Describe(Fields<CommonResource_AddPrefab>& fields) {
    fields.Add("_canvasGroup", &CommonResource_AddPrefab::_canvasGroup)
        .Add("numberText", &CommonResource_AddPrefab::numberText);
}

void CommonResource_AddPrefab::AddNumber(int number, Action<int> callback) {
    Owner().SetActive(true);
    _canvasGroup->SetAlpha(1.0f);
    _CallBack = std::move(callback);
    timer = 0.0f;
    addNum += number;
    ct.Stop();
    ct = StartRoutine(Count());
}

void CommonResource_AddPrefab::OnFrame() {
    if (_isLeaving || ct.IsRunning()) return;
    timer += Time::RealDelta();
    if (timer >= kIdleSeconds) Leave();
}

Routine CommonResource_AddPrefab::Count() {
    // A negative sum brings its own minus sign.
    const std::string sign = addNum < 0 ? "" : "+";
    co_await CountUp(numberText, oldAddNum, addNum, sign);
    // Reached only when a count runs to its end. If 3 follows 5 during the first count, the next
    // one starts again at 0 and goes to 8.
    oldAddNum = addNum;
}

void CommonResource_AddPrefab::Leave() {
    _isLeaving = true;
    tween::Fade(*_canvasGroup, 0.0f, kLeaveSeconds);
    tween::LocalMove(Owner(), Vec3(0.0f), kLeaveSeconds).OnComplete({&Owner(), &Object::Destroy});
    _CallBack(addNum);
}
