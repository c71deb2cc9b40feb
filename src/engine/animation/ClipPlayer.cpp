/*
 * Moves each running clip player on once a frame by its own clock and speed. A player joins the
 * list when it is created and is dropped once its reference has gone empty, so nothing has to sign
 * it off.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/platform/Log.h"

namespace engine {

class ClipPlayers : public System {
public:
    void Add(ClipPlayer& player) { _players.emplace_back(player); }

    void Run(Phase phase) override {
        if (phase != Phase::Animate) return;
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) { return !player; });
        // By index: a clip may make more players.
        for (std::size_t i = 0; i < _players.size(); ++i) {
            ClipPlayer* const player = _players[i].Get();
            // The sweep ran before the loop, so a player destroyed by an earlier one's clip in
            // this same pass still turns up here, empty.
            if (!player || !player->IsRunning()) continue;
            const float seconds = Time::Delta(player->clock) * std::max(player->speed, 0.0f);
            Guarded("an animation", [&] { player->Advance(seconds); });
        }
    }

private:
    std::vector<Ref<ClipPlayer>> _players;
};

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clock", &ClipPlayer::clock).Add("speed", &ClipPlayer::speed);
}

void ClipPlayer::OnCreate() {
    GetSystem<ClipPlayers>().Add(*this);
}

}  // namespace engine
