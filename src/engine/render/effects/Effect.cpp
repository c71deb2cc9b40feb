/*
 * Keeps running effects moving and turns each one into quads for the scene or for a canvas.
 * Enabling an effect puts it on the updater's list, which the Effects phase walks to advance it by
 * its own clock. Drawing asks the same updater to build the quads through the subclass, then hands
 * them to the draw list. The effects share one vertex buffer, so built quads must be handed on
 * before the next effect is built.
 */
#include "engine/render/effects/Effect.h"

#include "engine/content/Fields.h"
#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

// Advances the running effects, and keeps what they share.
class Effect::Updater : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Effects) return;
        // The flag is cleared along with the entry, so that OnEnable can list the effect again;
        // one switched off and on between two runs keeps its single entry.
        std::erase_if(effects, [](const Ref<Effect>& effect) {
            if (effect) effect->_isListed = effect->IsRunning();
            return !effect || !effect->_isListed;
        });
        for (const Ref<Effect>& effect : effects) effect->Advance(Time::Delta(effect->clock));
    }

    std::span<Vertex> Build(const Effect& effect, const EffectView& view) {
        // Clearing keeps the capacity, and the returned span holds only until the next call.
        _vertices.clear();
        effect.AppendQuads(view, _vertices);
        return _vertices;
    }

    std::vector<Ref<Effect>> effects;
    const Ref<Material> sceneMaterial = LoadAsset<Material>("Effect/Scene");
    const Ref<Material> canvasMaterial = LoadAsset<Material>("Effect/Canvas");

private:
    std::vector<Vertex> _vertices;
};

void Effect::Describe(Fields<Effect>& fields) {
    fields.Inherit<Renderer>()
        .Add("colors", &Effect::colors)
        .Add("fade", &Effect::fade)
        .Add("glow", &Effect::glow)
        .Add("additive", &Effect::additive)
        .Add("clock", &Effect::clock);
}

void Effect::Draw(DrawList& list) {
    auto& updater = GetSystem<Updater>();
    EffectView view{list.Right(), list.Up()};
    if (!list.GetCamera().IsOrthographic()) {
        view.eye = list.Eye();
    } else if (Owner().GetComponentInParents<Canvas>()) {
        return;
    }
    const std::span<const Vertex> vertices = updater.Build(*this, view);
    if (vertices.empty()) return;
    DrawState state = State();
    if (!GetMaterial()) state.material = updater.sceneMaterial.Get();
    list.AddQuads(state, vertices);
}

void Effect::Paint(Painter& painter) const {
    auto& updater = GetSystem<Updater>();
    DrawList& list = painter.List();
    const std::span<Vertex> vertices = updater.Build(*this, {list.Right(), list.Up()});
    if (vertices.empty()) return;
    for (Vertex& vertex : vertices) vertex.color.a *= painter.Alpha();
    list.AddQuads({.material = updater.canvasMaterial.Get(), .clip = painter.Clip()}, vertices);
}

Color Effect::ColorAt(float share) const {
    Color result{glow, glow, glow, fade.Keys().empty() ? 1.0f : Clamp01(fade.Evaluate(share))};
    if (colors.empty()) return result;
    // With three colours, a share of 0.75 gives place 1.5, halfway between colors[1] and
    // colors[2]. At a share of 1 the index after the last is held back to the last.
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return result * Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(place));
}

void Effect::OnEnable() {
    if (!std::exchange(_isListed, true)) GetSystem<Updater>().effects.emplace_back(this);
}

}  // namespace engine
