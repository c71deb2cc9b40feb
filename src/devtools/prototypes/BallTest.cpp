/*
 * Sets the body's velocity from the two input axes each frame, replacing whatever it had, so
 * pushes from collisions don't last.
 */
#include "devtools/prototypes/BallTest.h"

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "framework/App.h"
#include "framework/input/InputManager.h"

using namespace engine;
using Names = Vexa::InputManager::Names;

void BallTest::Describe(Fields<BallTest>& fields) {
    fields.Add("_speed", &BallTest::_speed);
}

void BallTest::OnCreate() {
    // Fetched once at creation, before the first frame uses it.
    _rigid = GetComponent<Rigidbody>();
}

void BallTest::OnFrame() {
    const Vexa::InputManager& input = Vexa::App::Input();
    _rigid->SetVelocity(Vec2(input.GetAxis(Names::Horizontal), input.GetAxis(Names::Vertical)) * _speed);
}
