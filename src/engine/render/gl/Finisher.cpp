/*
 * Turns a camera's finished scene into its final picture through a chain of screen passes. Finish
 * composes the scene with its occlusion, bloom and grading, then hands the result from one image
 * effect to the next, and copies the last picture to the destination. The passes share the view,
 * so the depth texture that Finish puts there reaches all of them.
 */
#include "engine/render/gl/Finisher.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"

namespace engine::gl {

namespace {

// The bloom starts this many pixels high whatever the render size, so that it always spreads equally far.
constexpr float kBloomHeight = 240.0f;
constexpr int kBloomLevels = 4;
// The size of the pictures that an effect is rehearsed on. Drivers make separate code for sides that are powers of
// two, which the pictures of a game in a window seldom have.
constexpr Vec2i kRehearsalSize{6, 6};

// The passes of shaders/post/Bloom.glsl.
enum BloomPass { kKeepBright, kShrink, kSpread };

template <class T>
const T* FindRunning(const Camera& camera) {
    const T* component = camera.GetComponent<T>().Get();
    return component && component->IsRunning() ? component : nullptr;
}

}  // namespace

void Finisher::Finish(const Camera& camera, const Surface& scene, const Surface& destination) {
    _view.values.SetTexture("_DepthTex", scene.depth);
    std::vector<Ref<ImageEffect>> effects = camera.Owner().GetComponents<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->IsRunning(); });
    // With no effects and equal sizes, composing can write straight to the destination and save a
    // copy. Otherwise the last Copy also does the scaling.
    if (effects.empty() && scene.Size() == destination.Size()) return Compose(camera, scene, destination);

    TexturePtr picture = Temporary(scene.Size());
    Compose(camera, scene, {picture});
    for (const Ref<ImageEffect>& effect : effects) {
        Guarded("an image effect", [&] {
            const TexturePtr changed = Temporary(scene.Size());
            effect->Apply(*this, picture, changed);
            // Assigned only after Apply returns, so an effect that throws leaves the previous
            // picture as the input of the next one.
            picture = changed;
        });
    }
    Copy(picture, destination);
}

void Finisher::Rehearse(ImageEffect& effect) {
    Guarded("rehearsing an image effect",
            [&] { effect.Apply(*this, Temporary(kRehearsalSize), Temporary(kRehearsalSize)); });
}

void Finisher::Compose(const Camera& camera, const Surface& scene, const Surface& destination) {
    const PostProfile neutral;
    const auto* post = FindRunning<PostProcessing>(camera);
    const PostProfile& profile = post && post->Profile() ? *post->Profile() : neutral;
    // Darkens the scene's colour in place, so it must run before the bloom and the composition
    // read it.
    if (profile.ambientOcclusion) Occlude(scene);

    ShaderValues values;
    values.SetColor("_Tint", profile.tint);
    values.SetColor("_Lift", profile.lift);
    values.SetFloat("_Saturation", profile.saturation);
    values.SetFloat("_Vignette", profile.vignette);
    const auto* bloom = FindRunning<Bloom>(camera);
    if (bloom) {
        values.SetTexture("_BloomTex", Glow(scene.color, *bloom));
        values.SetFloat("_BloomIntensity", bloom->Intensity());
    }
    // Glow binds its own targets, so the destination must be bound after it.
    _device.Bind(destination);
    _device.DrawScreen("post/Compose", bloom ? 1 : 0, scene.color, &values, _view);
}

void Finisher::Occlude(const Surface& scene) {
    // Binds the colour without the depth, because this pass reads the depth as a texture, and
    // OpenGL leaves reading an attached texture undefined.
    _device.Bind({scene.color});
    _device.DrawScreen("post/Occlusion", 0, scene.depth, nullptr, _view, Blend::Multiply);
}

// Halves the bright parts a few times over, then blends each size back into the one above it.
TexturePtr Finisher::Glow(const TexturePtr& scene, const Bloom& bloom) {
    ShaderValues values;
    values.SetFloat("_Threshold", bloom.Threshold());

    std::vector<TexturePtr> levels;
    // A scene 1080 high starts at 240 and goes on with 120, 60 and 30. One 300 high starts at 150,
    // since the first level is never more than half the scene.
    Vec2 size = Vec2(scene->Size()) * std::min(kBloomHeight / scene->Size().y, 0.5f);
    for (int level = 0; level < kBloomLevels; ++level, size /= 2.0f) {
        // A copy, not a reference, since adding a level below may move the vector's elements.
        const TexturePtr source = levels.empty() ? scene : levels.back();
        _device.Bind({levels.emplace_back(Temporary(size))});
        values.SetVector("_TargetTexel", ToVec3(1.0f / Vec2(levels.back()->Size())));
        _device.DrawScreen("post/Bloom", level == 0 ? kKeepBright : kShrink, source, &values, _view);
    }
    // Goes from the smallest level up, so that the first one ends up holding the sum of all.
    for (int level = kBloomLevels - 1; level > 0; --level) {
        _device.Bind({levels[level - 1]});
        _device.DrawScreen("post/Bloom", kSpread, levels[level], &values, _view, Blend::Alpha);
    }
    return levels.front();
}

void Finisher::Blit(const TexturePtr& from, const TexturePtr& to, const Material* material, int pass) {
    _device.Bind({to});
    const bool isDrawn = material && _device.DrawScreen(material->ShaderName(), pass, from, &material->Values(), _view);
    // Without a material or a working shader the picture passes through unchanged, so the chain
    // still has something to go on with.
    if (!isDrawn) Copy(from, {to});
}

void Finisher::Copy(const TexturePtr& from, const Surface& to) {
    _device.Bind(to);
    _device.DrawScreen("post/Copy", 0, from, nullptr, _view);
}

}  // namespace engine::gl
