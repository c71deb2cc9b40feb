/*
 * Draws sorted lists and full-screen passes with OpenGL calls. Draw has Upload merge neighbouring
 * items into batches and fill the shared buffers, then draws the opaque batches while marking the
 * stencil, lays shadows where the marks allow, and ends with the blended batches. Bind must come
 * before drawing or clearing, since it sets the framebuffer, the viewport and the size that clips
 * are scaled to. The batches point into the list and are rebuilt by the next Upload, so the list
 * must stay unchanged while it is drawn.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <utility>

namespace engine::gl {

namespace {

// The stencil holds this wherever the nearest thing is a floor that has no shadow yet.
constexpr GLint kOpenFloor = 1;
constexpr GLuint kAllBits = 0xff;

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Alpha adds up as coverage, so that a target with a clear background can be laid over something else.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: return;
        case Blend::Alpha:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Additive and Multiply change the colour but keep the target's alpha, since neither
        // covers what is behind it.
        case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

ShaderValues ValuesFor(const TexturePtr& texture, Blend blend) {
    ShaderValues values;
    // A factor is the same whatever the scale of the colours that it multiplies.
    if (blend == Blend::Multiply) values.SetFloat("_OutputScale", 1.0f);
    if (texture) {
        values.SetTexture("_MainTex", texture);
        // The reciprocals come first: a texture of 200 by 100 gives (0.005, 0.01, 200, 100).
        values.SetVector("_MainTexel", Vec4(1.0f / Vec2(texture->Size()), texture->Size()));
    }
    return values;
}

}  // namespace

void Device::Bind(const Surface& surface) {
    if (surface.color) {
        _resources.BindFramebuffer(surface.color, surface.depth);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // SetClip and Read work with the size of whatever was bound last.
    _surfaceSize = surface.Size();
    glViewport(0, 0, _surfaceSize.x, _surfaceSize.y);
}

void Device::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, and a blended batch leaves it off. Without this line the old
    // depth would survive into the next picture.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Draw(const DrawList& list, const View& view) {
    Upload(list);
    const auto firstBlended =
        std::ranges::find_if(_batches, [](const Batch& batch) { return batch.first->state.blend != Blend::Opaque; });
    // One split is enough because sorting puts the opaque batches first; an opaque batch after a
    // blended one would be drawn with the blended ones and get no shadows.
    const std::span<const Batch> opaque(_batches.begin(), firstBlended);

    glDepthFunc(GL_LEQUAL);
    Switch(GL_STENCIL_TEST, view.hasShadows);
    // Only a fragment that passes the depth test replaces the mark, so in the end each pixel holds
    // the mark of its nearest opaque thing. A crate in front of the floor writes 0 and keeps the
    // floor's shadow off itself.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Batch& batch : opaque) {
        glStencilFunc(GL_ALWAYS, batch.first->state.material->ReceivesShadows() ? kOpenFloor : 0, kAllBits);
        DrawBatch(batch, view);
    }
    if (view.hasShadows) DrawShadows(opaque, view);
    glDisable(GL_STENCIL_TEST);

    for (const Batch& batch : std::span(firstBlended, _batches.end())) DrawBatch(batch, view);
    // A scissor left on would also cut later clears and screen passes, which don't switch it off
    // themselves.
    glDisable(GL_SCISSOR_TEST);
}

// Lays out the list's instances and indices in drawing order, so that each batch is one stretch of them.
void Device::Upload(const DrawList& list) {
    _batches.clear();
    _indices.clear();
    _instances.clear();
    for (const DrawList::Item& item : list.Items()) {
        // A mesh item adds one instance to its batch, a triangle item adds its indices. If a list
        // opens with two triangle items of 6 indices that can share a call, they become one batch
        // with start 0 and count 12.
        if (_batches.empty() || !item.SharesDrawCallWith(*_batches.back().first)) {
            _batches.push_back({&item, item.mesh ? _instances.size() : _indices.size()});
        }
        if (item.mesh) _instances.push_back(list.Instances()[item.instance]);
        const auto indices = list.Indices().subspan(item.firstIndex, item.indexCount);
        _indices.insert(_indices.end(), indices.begin(), indices.end());
        _batches.back().count += item.mesh ? 1 : item.indexCount;
    }

    Fill<DrawList::Instance>(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    // The binding of the index buffer belongs to the vertex array, so the array must be bound
    // before the indices are filled in.
    glBindVertexArray(_triangleArray);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, _vertexBuffer, list.Vertices(), GL_STREAM_DRAW);
    // Attributes refer to the array buffer bound at the time, so these calls must follow the
    // filling of the vertex buffer.
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, extra));
}

void Device::DrawBatch(const Batch& batch, const View& view) {
    const DrawState& state = batch.first->state;
    const Material& material = *state.material;
    const bool isMesh = batch.first->mesh != nullptr;
    Program* program = _resources.FindProgram(material.ShaderName(), isMesh ? Geometry::Mesh : Geometry::Triangles);
    if (!program) return;

    const ShaderValues own = ValuesFor(state.texture, *state.blend);
    // The first source that has a name wins: the item's own texture and scale, then the item's
    // values, the material's, the view's and the global ones.
    program->Use({&own, state.values, &material.Values(), &view.values, &Graphics::Globals()}, _resources);
    SetBlend(*state.blend);
    SetClip(state.clip, view);
    Switch(GL_DEPTH_TEST, material.TestsDepth());
    // Blended things are tested against the depth but don't write it, so they can't hide what is
    // drawn behind them later.
    glDepthMask(state.blend == Blend::Opaque);
    Switch(GL_CULL_FACE, isMesh && !material.IsTwoSided());
    isMesh ? DrawInstances(batch, view) : DrawTriangles(batch);
}

// Flattens the casters onto the floor. Each shadow closes the floor that it covers, so that none darkens it twice.
void Device::DrawShadows(std::span<const Batch> opaque, const View& view) {
    Program* program = _resources.FindProgram("Shadow", Geometry::Shadow);
    if (!program) return;
    program->Use({&view.values, &Graphics::Globals()}, _resources);
    SetBlend(Blend::Alpha);
    // The last opaque batch may have left its clip on, which would cut the shadows of all casters.
    glDisable(GL_SCISSOR_TEST);
    // The stencil alone decides where a shadow falls. With the depth test off, a fragment that
    // passes the stencil counts as drawn and sets its pixel to 0, so the next caster fails there.
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_EQUAL, kOpenFloor, kAllBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    for (const Batch& batch : opaque) {
        const Material& material = *batch.first->state.material;
        Switch(GL_CULL_FACE, !material.IsTwoSided());
        if (batch.first->mesh && material.CastsShadows()) DrawInstances(batch, view);
    }
}

void Device::DrawInstances(const Batch& batch, const View& view) {
    using Instance = DrawList::Instance;
    const Mesh& mesh = *batch.first->mesh;
    _resources.BindMesh(mesh);

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // OpenGL ES 3.0 can't start an instanced draw at a later instance, so the batch's start goes
    // into the attribute offsets instead. The matrix takes slots 4 to 7, one for each column.
    const std::size_t start = batch.start * sizeof(Instance);
    for (int column = 0; column < Mat4::length(); ++column) {
        SetAttribute(4 + column, 4, sizeof(Instance), start + offsetof(Instance, transform) + column * sizeof(Vec4), 1);
    }
    SetAttribute(8, 4, sizeof(Instance), start + offsetof(Instance, color), 1);
    SetAttribute(9, 1, sizeof(Instance), start + offsetof(Instance, emission), 1);

    const std::size_t indexCount = mesh.Data()->indices.size();
    // Mirroring reverses the winding of triangles, and two mirrorings cancel out. The first item
    // decides for the whole batch.
    glFrontFace(batch.first->isMirrored == view.isMirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    Count(indexCount * batch.count);
}

void Device::DrawTriangles(const Batch& batch) {
    glBindVertexArray(_triangleArray);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer
    const auto* offset = reinterpret_cast<const void*>(batch.start * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT, offset);
    Count(batch.count);
}

void Device::SetClip(const std::optional<ClipRect>& clip, const View& view) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Maps a world point to a pixel of the bound surface. On a surface 800 wide, a projected x of
    // -0.5 becomes the share 0.25 and so pixel 200; points outside are clamped to the edge.
    const auto toPixel = [&](Vec3 point) {
        const Vec4 projected = view.viewProjection * Vec4(point, 1.0f);
        const Vec2 share = glm::clamp(Vec2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f);
        return Vec2i(glm::round(share * Vec2(_surfaceSize)));
    };
    const Vec2i low = toPixel(clip->min);
    // glScissor rejects a negative size, so corners that come out swapped give an empty rectangle.
    const Vec2i size = glm::max(toPixel(clip->max) - low, Vec2i(0));
    glScissor(low.x, low.y, size.x, size.y);
}

bool Device::DrawScreen(const std::string& shader, int pass, const TexturePtr& source, const ShaderValues* values,
                        const View& view, Blend blend) {
    Program* program = _resources.FindProgram(shader, Geometry::Screen, pass);
    if (!program) return false;

    ShaderValues own = ValuesFor(source, blend);
    // Overrides the view's scale, because own is searched first: a screen pass writes its colours
    // unscaled by the view.
    own.SetFloat("_OutputScale", 1.0f);
    program->Use({&own, values, &view.values, &Graphics::Globals()}, _resources);
    SetBlend(blend);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_screenArray);
    // No buffer feeds this array, so the vertex stage has to place the three corners by their
    // index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(3);
    return true;
}

Picture Device::Read(const Surface& surface) {
    Bind(surface);
    Picture picture{.size = _surfaceSize};
    // Four bytes a pixel; starting from a size_t keeps the product from being worked out in int.
    // Rows of whole RGBA pixels need no padding at OpenGL's default alignment. The bottom row
    // comes first.
    picture.pixels.resize(std::size_t{4} * _surfaceSize.x * _surfaceSize.y);
    glReadPixels(0, 0, _surfaceSize.x, _surfaceSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Device::Count(std::size_t indices) {
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices / 3);
}

FrameStats Device::EndFrame() {
    _resources.EndFrame();
    // Hands out the frame's counts and starts the next frame from zero.
    return std::exchange(_stats, {});
}

}  // namespace engine::gl
