/*
 * Advances the opening by physics steps and hands each curve value to PlaceLeaves.
 */
#include "level/traps/Door.h"

#include "engine/content/Fields.h"
#include "engine/time/Time.h"

using namespace engine;

void Door::Describe(Fields<Door>& fields) {
    fields.Add("play", &Door::play)
        .Add("doorOpenTime", &Door::doorOpenTime)
        .Add("doorOpenAnimCur", &Door::doorOpenAnimCur)
        .Add("onOpening", &Door::onOpening)
        .Method("Open", &Door::Open);
}

void Door::OnPhysicsStep() {
    if (!play || playFinished) return;
    // No time recorded yet means the first step, so the event fires once.
    if (timeRecorder == 0.0f) onOpening();
    timeRecorder += Time::Delta();
    playFinished = timeRecorder > doorOpenTime;
    // The last step evaluates at exactly 1, however far the time overshot.
    PlaceLeaves(doorOpenAnimCur.Evaluate(playFinished ? 1.0f : timeRecorder / doorOpenTime));
}
