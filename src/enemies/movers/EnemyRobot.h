#pragma once

#include "engine/scene/Component.h"

class EnemyAim;

// An enemy that sleeps until it boots. Its turrets turn only once it is awake.
class EnemyRobot : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyRobot>& fields);

    virtual void Boot();
    bool IsBooted() const { return booted; }

    // It stands still for a moment after each shot.
    bool IsPaused() const { return paused; }
    void SetPaused(bool isPaused) { paused = isPaused; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Object> target;  // the player, unless it is given another

private:
    bool autoBoot = false;
    std::vector<engine::Ref<EnemyAim>> aimers;

    bool booted = false;
    bool paused = false;
};
