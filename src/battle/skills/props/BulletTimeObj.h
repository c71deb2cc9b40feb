#pragma once

#include "engine/scene/Component.h"

// Scenery that is seen only in bullet time, or only outside it. It stays hidden until bullet time first comes or goes.
class BulletTimeObj : public engine::Component {
public:
    static void Describe(engine::Fields<BulletTimeObj>& fields);

private:
    void OnStart() override;
    void OnBulletTime(bool isOn);

    engine::Ref<engine::Object> target;
    bool bulletTimeShow = false;
};
