/*
 * Runs a placeholder ad from opening to its single report. Open suspends the game and OnFrame
 * counts the time; the end of the countdown, Close and OnDestroy all lead to Finish.
 */
#include "services/local/AdCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Add("duration", &AdCard::duration)
        .Add("progress", &AdCard::progress)
        .Add("countdown", &AdCard::countdown)
        .Method("Close", &AdCard::Close);
}

void AdCard::Open(AdKind kind, Action<bool> onClosed) {
    const Template look(kind == AdKind::Rewarded ? "Services/VideoAd" : "Services/InterstitialAd");
    AdCard& card = *Instantiate(look)->GetComponent<AdCard>();
    card.Owner().SetPersistent(true);
    card._onClosed = std::move(onClosed);
    card._isOpen = true;
    card.ShowProgress();
    Engine::Current().Suspend(card.Owner());
}

void AdCard::OnFrame() {
    if (duration <= 0.0f) {
        if (Input::WasKeyPressed(Key::Escape)) Close();
        return;
    }
    // Real time, because the game is suspended while the card is up.
    _watched += Time::RealDelta();
    ShowProgress();
    if (_watched >= duration) Finish(true);
}

void AdCard::ShowProgress() {
    if (duration <= 0.0f) return;
    progress->SetFillAmount(_watched / duration);
    // Rounds up: with 1.8 seconds left it shows 2. The floor of 0.01 keeps it at 1 when time has
    // run out.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(duration - _watched, 0.01f)))));
}

void AdCard::Finish(bool wasWatched) {
    // Only the first caller gets through, so the OnDestroy that follows Destroy cannot report a
    // second time.
    if (!std::exchange(_isOpen, false)) return;
    Owner().Destroy();  // The game goes on once the card has gone.
    _onClosed(wasWatched);
}
