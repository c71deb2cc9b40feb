/*
 * Traces the weapon's path afresh each frame and lays pooled lines along it. Ready() starts two
 * things that end apart: a state, which holds its colour and width until backToAim(), and a tint
 * value, which runs down by itself.
 */
#include "enemies/aim/EnemyAimLine.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/LineRenderer.h"

using namespace engine;

void EnemyAimLine::Describe(Fields<EnemyAimLine>& fields) {
    fields.Add("normalColor", &EnemyAimLine::normalColor)
        .Add("readyColor", &EnemyAimLine::readyColor)
        .Add("normalWidth", &EnemyAimLine::normalWidth)
        .Add("ReadyWidth", &EnemyAimLine::ReadyWidth)
        .Add("distance", &EnemyAimLine::distance)
        .Add("coolDownSpeed", &EnemyAimLine::coolDownSpeed)
        .Add("precision", &EnemyAimLine::precision)
        .Add("reflectTime", &EnemyAimLine::reflectTime);
}

void EnemyAimLine::Ready() {
    readyValue = 1.0f;
    aimLineState = aimLineStates::ready;
}

void EnemyAimLine::OnFrame() {
    const BeamReach reach{distance, reflectTime, precision, LayerResources::wall() | LayerResources::boom()};
    LineRenenderList.Lay(TraceBeam(Owner(), reach), "enemyAimSubLine", Owner());

    // At a coolDownSpeed of 2 a full tint is gone in half a second; the clamp keeps it from
    // passing 0.
    readyValue = Clamp01(readyValue - coolDownSpeed * Time::Delta());
    const bool isReady = aimLineState == aimLineStates::ready;
    const Color color = isReady ? readyColor : normalColor;
    for (const Ref<LineRenderer>& line : LineRenenderList) {
        line->SetColors(color, color);
        line->SetWidth(isReady ? ReadyWidth : normalWidth);
        // This follows readyValue and not the state, so it can be back at normalColor while the
        // line still has its ready width.
        line->SetColor(Lerp(normalColor, readyColor, readyValue));
    }
}
