#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/gl/Device.h"

namespace engine {
class Bloom;
struct PostProfile;
}  // namespace engine

namespace engine::gl {

// Takes what a camera has drawn to its destination: adds the bloom, smooths the edges, grades the colours, and passes
// the result through the camera's image effects.
class Finisher final : private Blitter {
public:
    Finisher(Device& device, View& view) : _device(device), _view(view) {}

    void Finish(const Camera& camera, const Surface& scene, const Surface& destination);
    // Applies an effect to a small picture that nobody sees, so that the driver has its shaders ready. Call it after
    // Finish, which gave the view the scene's depth.
    void Rehearse(ImageEffect& effect);

private:
    TexturePtr Temporary(Vec2i size) override { return _device.Temporary(size); }
    void Blit(const TexturePtr& from, const TexturePtr& to, const Material* material, int pass) override;

    void Occlude(const Surface& scene);
    TexturePtr Glow(const TexturePtr& scene, const Bloom& bloom);
    void Compose(const Camera& camera, const Surface& scene, const Surface& destination);
    void Copy(const TexturePtr& from, const Surface& to);

    Device& _device;
    View& _view;
};

}  // namespace engine::gl
