#pragma once

#include "engine/scene/Component.h"

class SpriteDatabase;
class UIText;

namespace engine {
class Image;
}

namespace Vexa::Data {
struct ChapterData;
}

// The poster and the name of an activity chapter on the event page. All but the selected one are pale.
class StartPanel_EventPanel_Cpicon : public engine::Component {
public:
    static void Describe(engine::Fields<StartPanel_EventPanel_Cpicon>& fields);

    void Init(int cpId, const Vexa::Data::ChapterData& cpdata);
    void OnSelect();
    void UnSelect();

    int CPID() const { return cpId_; }
    const Vexa::Data::ChapterData& CpData() const { return *cpData_; }

private:
    void FadeTo(float iconAlpha, float nameAlpha);

    engine::Ref<UIText> cpName;
    engine::Ref<engine::Image> icon;
    engine::Ref<SpriteDatabase> _database;
    int cpId_ = 0;
    const Vexa::Data::ChapterData* cpData_ = nullptr;
};
