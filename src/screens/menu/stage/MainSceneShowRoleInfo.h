#pragma once

#include "engine/scene/Component.h"

namespace Vexa::Data {
struct ItemData;
struct RoleData;
}  // namespace Vexa::Data

// A ball on display in the menu's carousel of balls. The selected one turns slowly.
class MainSceneShowRoleInfo : public engine::Component {
public:
    void OnSele() { isSele = true; }
    void OnUnSele() { isSele = false; }

    const Vexa::Data::RoleData* _RoleData = nullptr;
    const Vexa::Data::ItemData* itemData = nullptr;

private:
    void OnFrame() override;

    bool isSele = false;
};
