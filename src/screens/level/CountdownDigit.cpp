/*
 * Shows figures one after another: the old one dissolves and is hidden, and then the new one forms
 * with a tick. A change after the first therefore takes about twice `_seconds`.
 */
#include "screens/level/CountdownDigit.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;

Routine CountdownDigit::Change(int value) {
    if (isStart) co_await Exit();
    _label->SetText(std::to_string(value));
    _label->Owner().SetActive(true);
    Vexa::App::Resource().CreateWithAudio("Tick");
    co_await Dissolve(0.0f, 1.0f);
    isStart = true;
}

Routine CountdownDigit::Exit() {
    co_await Dissolve(1.0f, 0.0f);
    _label->Owner().SetActive(false);
}

Routine CountdownDigit::Dissolve(float from, float to) {
    ShaderValues& values = _label->Values();
    // This is 1 while a figure forms and -1 while it dissolves.
    values.SetFloat("_Strength", to - from);
    values.SetFloat("_TransValue", from);
    // The tween runs by itself and refers to the label's values, so these must outlive it; the
    // wait below matches its length.
    tween::Between(*_label, from, to, _seconds, [&values](float value) {
        values.SetFloat("_TransValue", value);
    }).SetEase(Ease::Linear);
    co_await RealSeconds(_seconds);
}
