/*
 * Fills one entry of the event carousel with a chapter's poster and name, and fades the two
 * together to full strength or to a paler look.
 */
#include "screens/menu/event/StartPanel_EventPanel_Cpicon.h"

#include "data/tables/GameData.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIText.h"
#include "screens/menu/MenuFades.h"

using namespace engine;

namespace {

constexpr float kPaleIcon = 0.5f;
constexpr float kPaleName = 0.2f;

}  // namespace

void StartPanel_EventPanel_Cpicon::Describe(Fields<StartPanel_EventPanel_Cpicon>& fields) {
    fields.Add("cpName", &StartPanel_EventPanel_Cpicon::cpName)
        .Add("icon", &StartPanel_EventPanel_Cpicon::icon)
        .Add("_database", &StartPanel_EventPanel_Cpicon::_database);
}

// Only the address of the chapter record is kept, so the record has to outlive the icon. CpData()
// dereferences it and must not be called before this.
void StartPanel_EventPanel_Cpicon::Init(int cpId, const Vexa::Data::ChapterData& cpdata) {
    cpId_ = cpId;
    cpData_ = &cpdata;
    // The chapter's name is also the key of its poster.
    icon->SetSprite(_database->find(cpdata.ChapterName));
    cpName->SetText(cpdata.ChapterName);
}

void StartPanel_EventPanel_Cpicon::OnSelect() {
    FadeTo(1.0f, 1.0f);
}

void StartPanel_EventPanel_Cpicon::UnSelect() {
    FadeTo(kPaleIcon, kPaleName);
}

void StartPanel_EventPanel_Cpicon::FadeTo(float iconAlpha, float nameAlpha) {
    tween::Fade(*icon, iconAlpha, kMenuFadeSeconds);
    tween::Fade(cpName->Te(), nameAlpha, kMenuFadeSeconds);
}
