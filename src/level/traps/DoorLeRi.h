#pragma once

#include "level/traps/Door.h"

// A door of two leaves that slide apart, the first along its own right axis. Each goes 1.5 units for a curve value
// of 1.
class DoorLeRi : public Door {
public:
    static void Describe(engine::Fields<DoorLeRi>& fields);

private:
    void Validate() const override;
    void OnStart() override;
    void PlaceLeaves(float moveDist) override;

    std::vector<engine::Ref<engine::Object>> doorObjects;

    engine::Vec3 doorStartPosL{};
    engine::Vec3 doorStartPosR{};
};
