/*
 * Draws one point of the level row. Init picks the sprite from the archive and the battle's
 * current level, while OnSelect and OnUnSelect change the size as the player arrives and moves on.
 */
#include "screens/level/EnterNextLevelPanel_LevelPoint.h"

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/App.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr Vec2 kRestingSize{18.909f, 18.909f};
constexpr Vec2 kSelectedSize{22.0f, 22.0f};
constexpr Vec2 kSwollenSize{30.0f, 30.0f};
constexpr float kSwellSeconds = 0.15f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kUnselectSeconds = 0.3f;

}  // namespace

void EnterNextLevelPanel_LevelPoint::Describe(Fields<EnterNextLevelPanel_LevelPoint>& fields) {
    using Point = EnterNextLevelPanel_LevelPoint;
    fields.Add("_image", &Point::_image)
        .Add("_icon", &Point::_icon)
        .Add("_light", &Point::_light)
        .Add("_light2", &Point::_light2)
        .Add("_dark", &Point::_dark);
}

void EnterNextLevelPanel_LevelPoint::Init(int cpid, int levelId) {
    Owner().SetActive(true);
    if (App::Archive().IsInVaildChapterAndLevel(cpid, levelId, App::Battle().IsAcivity())) {
        // With level 3 current, levels 1 to 3 get _light if the archive knows them; level 4 gets
        // _light2 if it does and _dark if not.
        _icon->SetSprite(App::Battle().LevelId() < levelId ? _light2 : _light);
    } else {
        _icon->SetSprite(_dark);
    }
}

void EnterNextLevelPanel_LevelPoint::OnSelect(bool isUseAnim) {
    // A level entered for the first time may still carry _dark or _light2 from Init. OnUnSelect
    // leaves the sprite alone, so a level left behind stays lit.
    _icon->SetSprite(_light);
    if (isUseAnim) {
        Sequence(*_image)
            .Append(tween::Resize(*_image, kSwollenSize, kSwellSeconds))
            .Append(tween::Resize(*_image, kSelectedSize, kSettleSeconds));
    } else {
        _image->SetSize(kSelectedSize);
    }
}

void EnterNextLevelPanel_LevelPoint::OnUnSelect() {
    tween::Resize(*_image, kRestingSize, kUnselectSeconds);
}
