/*
 * Shows one resource, and for gold shows the archive's amount less a part held back. Archive
 * changes arrive in OnGoldChange2, which either refreshes the figure or adds to the held part.
 * AddGold puts that part on a marker, whose callback OnGoldChange releases it and counts the
 * figure up. currentGold is the end of the count, so the figure can be put right at any moment.
 */
#include "screens/settlement/SettlementPanel_ResourcePanel_Prefab.h"

#include "data/archive/ArchiveManager.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/CounterEffects.h"
#include "screens/common/ScreenTools.h"
#include "screens/settlement/SettlementPanel_ResourcePanel.h"

using namespace engine;
using Vexa::App;
using Counter = SettlementPanel_ResourcePanel_Prefab;

namespace {

constexpr Vec3 kMarkerPlace{0.0f, -20.0f, 0.0f};

constexpr float kPuffSeconds = 0.6f;
constexpr float kPuffScale = 2.5f;
constexpr float kFall = 40.0f;
constexpr float kLandedSeconds = 0.3f;
constexpr float kLandedScale = 2.0f;

// Tint and scale take equally long, so the image is fully transparent when the scale's end
// destroys it.
void Dissolve(Image& ghost, float scale, float seconds, float delay) {
    Object& object = ghost.Owner();
    tween::Tint(ghost, kWhite.WithAlpha(0.0f), seconds).SetDelay(delay);
    tween::Scale(object, Vec3(scale), seconds).SetDelay(delay).OnComplete({&object, &Object::Destroy});
}

}  // namespace

void Counter::Describe(Fields<Counter>& fields) {
    fields.Inherit<ResourceCounter>()
        .Add("_prefab", &Counter::_prefab)
        .Add("_resourcePanel", &Counter::_resourcePanel)
        .Add("addBtn", &Counter::addBtn)
        .Add("iconGroup", &Counter::iconGroup)
        .Method("OnAddBtnClick", &Counter::OnAddBtnClick);
}

// With 150 in the archive and 50 held back, the counter starts at 100.
void Counter::InitGold(int addGoldNumber) {
    Init(ResourceType::Gold);
    _heldBack = addGoldNumber;
    // Init switches the object on, and OnEnable may then have shown the full amount before
    // _heldBack was set.
    ShowGold();
    _resourcePanel->OnGoldChangeEvent(currentGold);
    App::Event().Add(EventNames::Archive::Gold, this, &Counter::OnGoldChange2);
}

void Counter::Init(ResourceType type) {
    Follow(type);
    addBtn->SetActive(type == ResourceType::Strength);
    Owner().SetActive(true);
}

// A marker still on show takes further gold; one that is leaving is replaced. Listeners hear the
// final figure early: 100 shown and 50 announced gives 150.
void Counter::AddGold(int number) {
    if (!_addPrefab || _addPrefab->IsLeaving()) _addPrefab = CopyWidget(*_prefab, Owner());
    _addPrefab->Owner().SetLocalPosition(kMarkerPlace);
    _addPrefab->AddNumber(number, {this, &Counter::OnGoldChange});
    _announced += number;
    _resourcePanel->OnGoldChangeEvent(currentGold + _announced);
}

void Counter::OnAddBtnClick() {
    if (CurrentResourceType() == ResourceType::Strength) OnBuyStrength();
}

void Counter::OnBuyStrength() {
    App::UI().ShowPanel("AddResourcePanel", PanelArgs("SettlementPanel_ResourcePanel_Prefab"));
}

// A popup over the settlement may have cut the count-up short.
void Counter::OnEnable() {
    if (CurrentResourceType() == ResourceType::Gold) ShowGold();
}

// Plays two copies of the icon: one swells and fades at once, the other falls for 0.6 s and only
// then dissolves.
void Counter::Consume() {
    const Image& icon = *ResourceIcon_();
    const auto makeGhost = [&]() -> Image& {
        const Placement place{.parent = iconGroup, .position = icon.Owner().Position()};
        return *Instantiate(icon.Owner(), place)->GetComponent<Image>();
    };
    Dissolve(makeGhost(), kPuffScale, kPuffSeconds, 0.0f);

    Image& falling = makeGhost();
    tween::LocalMove(falling.Owner(), tween::Axis::Y, falling.Owner().LocalPosition().y - kFall, kPuffSeconds);
    Dissolve(falling, kLandedScale, kLandedSeconds, kPuffSeconds);
}

// Both parts must shrink before GoldToShow is read. With 150 in the archive and 50 held back,
// releasing 50 counts from 100 to 150.
void Counter::OnGoldChange(int sum) {
    _announced -= sum;
    _heldBack -= sum;
    const int from = std::exchange(currentGold, GoldToShow());
    // Two count-ups at once would both write the figure.
    ct.Stop();
    ct = StartRoutine(CountUp(Figure(), from, currentGold));
    if (sum < 0) Consume();
}

void Counter::OnGoldChange2(int change) {
    if (CloseGoldEvent) {
        _heldBack += change;
    } else {
        ShowGold();
    }
}

// The player may have spent the bonus before it was shown.
int Counter::GoldToShow() const {
    // With 30 left in the archive and 50 held back the difference is -20, shown as 0.
    return std::max(App::Archive().Gold() - _heldBack, 0);
}

void Counter::ShowGold() {
    // A count-up still running would overwrite the figure set here.
    ct.Stop();
    currentGold = GoldToShow();
    Figure().SetText(std::to_string(currentGold));
}
