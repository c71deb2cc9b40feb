#pragma once

#include "engine/scene/Component.h"
#include "services/sdk/MediationSdk.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What the local ad service shows in place of an ad: a card that covers the window and suspends the game, as a real
// ad's own screen would. A video's card counts down and closes itself; an interstitial's waits to be closed.
class AdCard : public engine::Component {
public:
    static void Describe(engine::Fields<AdCard>& fields);

    // `onClosed` hears once, when the game goes on, whether a video was watched to its end.
    static void Open(AdKind kind, engine::Action<bool> onClosed);

    void Close() { Finish(false); }

private:
    void OnFrame() override;
    void OnDestroy() override { Finish(false); }

    void ShowProgress();
    void Finish(bool wasWatched);

    float duration = 0.0f;  // real seconds; 0 for an interstitial
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> countdown;

    engine::Action<bool> _onClosed;
    float _watched = 0.0f;
    bool _isOpen = false;
};
