#pragma once

#include "framework/tools/SingletonObject.h"

namespace engine {
class Rigidbody;
}

// The store's live preview: a ball in the chosen skin and trail that bounces round a box, with bursts of slow motion
// as if somebody were steering it. A second copy of the skin turns close to the camera.
class MainUI_Trail : public SingletonObject<MainUI_Trail> {
public:
    static void Describe(engine::Fields<MainUI_Trail>& fields);

    static engine::Ref<MainUI_Trail> Inst() { return Instance(); }

    void Show();
    void Hide();

    // Shows the trail behind the ball that the player has equipped.
    void SetCurrentTrail(int Trailid_);
    // Each replaces the one part, and returns the new one.
    engine::Ref<engine::Object> InitRole(int roleId);
    engine::Ref<engine::Object> InitTrail(int Trailid_);

    void OnHitWall() { isBulletReady = true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Routine waitActive(engine::Ref<engine::Object> go);
    void ShowCloseUp(const std::string& skinName);
    void WaitForSlowMotion();
    void RunSlowMotion();
    void Roll();

    engine::Ref<engine::Rigidbody> roleBody;
    engine::Ref<engine::Object> instTarget;  // where the ball starts
    engine::Ref<engine::Object> closeUp;     // holds the second copy of the skin
    float _ballRpm = 0.2f;                   // turns for each unit of distance

    engine::Ref<engine::Object> currentRole;
    engine::Ref<engine::Object> currentTrail;
    bool isShow = true;
    bool isBulletReady = true;  // a wall has been hit since the last slow motion
    bool isBulletTime = false;
    float bulletTimer = 0.0f;  // real seconds into the slow motion
    float timer = 0.0f;        // game seconds since the last one
};
