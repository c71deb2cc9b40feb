#pragma once

#include "level/paths/ProcessRunner.h"

// Runs its object to the end of a path and waits there. One that follows bullet time goes forward while that is on
// and back while it is off.
class TimePathRunnerEx : public ProcessRunner {
public:
    static void Describe(engine::Fields<TimePathRunnerEx>& fields);

    // The seconds of one pass.
    float Value() const { return _value; }

private:
    void OnStart() override;
    void Move(float seconds) override;
    void OnBulletTimeStatus(bool isOn);

    bool isTimeScale = true;
};
