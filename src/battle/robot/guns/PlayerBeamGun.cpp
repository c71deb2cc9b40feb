/*
 * Keeps the beam's state for the guns built on it. A subclass calls Trace as often as it wants the
 * beam redrawn, which refreshes both the points and the touched objects, and calls ClearBeam when
 * the beam must vanish.
 */
#include "battle/robot/guns/PlayerBeamGun.h"

#include "battle/LazerGen.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"

using namespace engine;

void PlayerBeamGun::Describe(Fields<PlayerBeamGun>& fields) {
    using Self = PlayerBeamGun;
    fields.Inherit<PlayerGun>()
        .Add("_muzzle", &Self::_muzzle)
        .Add("_maxDistance", &Self::_maxDistance)
        .Add("_maxReflactCnt", &Self::_maxReflactCnt)
        .Add("_damageValue", &Self::_damageValue)
        .Add("_damageType", &Self::_damageType)
        .Add("_lazerGen", &Self::_lazerGen);
}

const std::vector<Ref<Object>>& PlayerBeamGun::Trace(float width, AtEnemy atEnemy) {
    LayerMask block =
        LayerResources::wall() | LayerResources::brickWall() | LayerResources::stickWall() | LayerResources::boom();
    // Enemies are always in the hit mask. Only Stop puts them in the blocking mask too; with Pass
    // the beam goes on through them.
    if (atEnemy == AtEnemy::Stop) block = block | LayerResources::enemy();
    _points = _lazerGen->UpdateLazer(width, _muzzle->Position(), _muzzle->Up(), _maxReflactCnt, _maxDistance,
                                     LayerResources::mirror(), LayerResources::enemy(), block, _touched);
    // This is the member itself, so the next Trace overwrites what a caller still holds.
    return _touched;
}

void PlayerBeamGun::ClearBeam() {
    _lazerGen->Clear();
    _points.clear();
}
