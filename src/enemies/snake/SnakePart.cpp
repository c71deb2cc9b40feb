/*
 * Lays a segment bare, once and for good, when no active segment follows it; the last one is bare
 * from its first frame.
 */
#include "enemies/snake/SnakePart.h"

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"

using namespace engine;

void SnakePart::Describe(Fields<SnakePart>& fields) {
    fields.Add("shield", &SnakePart::shield);
}

void SnakePart::OnFrame() {
    if (week || (nextPart && nextPart->Owner().IsActive())) return;
    week = true;
    Owner().SetLayer(Layers::Index("Enemy"));
    Log::Info("this part is{}", Owner().Name());
    if (shield) shield->SetActive(false);
}
