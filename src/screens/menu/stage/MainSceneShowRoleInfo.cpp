/*
 * Turns the selected ball about the vertical axis, one full circle in 18 real seconds.
 */
#include "screens/menu/stage/MainSceneShowRoleInfo.h"

#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 20.0f;

}  // namespace

void MainSceneShowRoleInfo::OnFrame() {
    if (isSele) Owner().Rotate(kUp * (kDegreesPerSecond * Time::RealDelta()));
}
