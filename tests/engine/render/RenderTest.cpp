/*
 * Draws small scenes and checks single points of the picture, the draw statistics or the reported
 * errors, then reads meshes from YAML and measures their triangles without drawing them.
 * RenderTest spawns objects through Show and Tile, draws loose triangles through a Painter, and
 * puts full-screen shaders on the camera with AddFilter. A smaller z is nearer, and the cameras
 * spawned here stand at z -10. Content files are written before the objects that name them, and
 * settings on Graphics are made before the picture they should affect.
 */
#include <SDL_image.h>

#include "engine/content/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/scene/Gizmos.h"
#include "support/PictureTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Lets a test draw with a lambda. The gizmo line at y 4 does not depend on paint, so a Painter
// that draws nothing still has something to show once gizmos are on.
struct Painter : Component, Drawable {
    void Draw(DrawList& list) override { paint(list); }
    void OnDrawGizmos(Gizmos& gizmos) override { gizmos.Line({-4, 4, 0}, {4, 4, 0}); }

    // Starts as a function that does nothing, because Draw calls it unchecked and an empty
    // std::function would throw std::bad_function_call.
    std::function<void(DrawList&)> paint = [](DrawList&) {};
};

// Runs the picture through one shader. The component owns the material and lends the blitter a raw
// pointer for the call.
struct Filter : ImageEffect {
    void Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) override {
        blitter.Blit(source, destination, material.get());
    }

    std::unique_ptr<Material> material;
};

// Counts how often it was applied.
struct Tally : ImageEffect {
    // Copies the picture on unchanged, so that the effect can be counted while the scene behind it
    // still shows.
    void Apply(Blitter& blitter, const TexturePtr& source, const TexturePtr& destination) override {
        ++applied;
        blitter.Blit(source, destination);
    }

    int applied = 0;
};

// The corners run counterclockwise from the lower left, and the texture coordinates grow to the
// right and upwards. With half 5, the point (4, 4) therefore reads the texture at (0.9, 0.9).
void AddSquare(DrawList& list, const DrawState& state, float half, Color color = kWhite) {
    const Vertex corners[] = {{{-half, -half, 0}, {0, 0}, color},
                              {{half, -half, 0}, {1, 0}, color},
                              {{half, half, 0}, {1, 1}, color},
                              {{-half, half, 0}, {0, 1}, color}};
    list.AddQuads(state, corners);
}

class RenderTest : public PictureTest {
protected:
    // Both strings are pasted into a YAML flow map. The pose needs at least one key, since a comma
    // follows it.
    Ref<Object> Show(const std::string& pose, const std::string& renderer) {
        return Spawn("{" + pose + ", MeshRenderer: {" + renderer + "}}");
    }

    // The square is 2 units wide, so it reaches 1 unit to each side of its position. The material
    // is pasted in as YAML, so it may be a name or an inline map such as {shader: Broken}.
    Ref<Object> Tile(const std::string& pose, const std::string& color, const std::string& material = "Unlit") {
        return Show(pose, "mesh: {quad: 2}, material: " + material + ", color: " + color);
    }

    void Paint(std::function<void(DrawList&)> paint) {
        CreateObject("Painter")->AddComponent<Painter>()->paint = std::move(paint);
    }

    // Writes the shader file first, because the material is then created from the shader's name.
    // Effects are added to the camera as components, so the order of the calls is the order in
    // which they run.
    Ref<Filter> AddFilter(const std::string& name, const std::string& code) {
        WriteContent("shaders/" + name + ".glsl", code);
        const Ref<Filter> filter = camera->Owner().AddComponent<Filter>();
        filter->material = Material::Create(name);
        return filter;
    }
};

TEST_F(RenderTest, NearerThingsCoverFartherOnesWhateverTheirOrderInTheTree) {
    // The nearest tile is spawned first, so drawing in tree order would leave green on top. The
    // additive tile is the farthest, and red must hide it too, or blue would be added to the
    // result.
    Tile("at: [3, 2, -1]", "[1, 0, 0]");
    Tile("at: [3, 2, 0]", "[0, 1, 0]");
    Tile("at: [3, 2, 1]", "[0, 0, 1]", "Additive");
    // Half-transparent red lies in front of green and is spawned before it. Blending from back to
    // front gives 0.5 red plus 0.5 green, while tree order would not.
    Tile("at: [-3, 2, -2]", "[1, 0, 0, 0.5]", "Transparent");
    Tile("at: [-3, 2, -1]", "[0, 1, 0]", "Transparent");
    Tile("at: [0, -3], scale: [-1, 1, 1]", "[0, 0, 1]");
    // This tile is active but on a layer the camera does not draw, and the next is on no special
    // layer but inactive. Both points must stay black.
    Tile("at: [3, -3], layer: Enemy", "white");
    Tile("at: [-3, -3], active: false", "white");

    EXPECT_THAT(ColorAt(3, 2), IsColor(1, 0, 0));
    EXPECT_THAT(ColorAt(-3, 2), IsColor(0.5, 0.5, 0));
    EXPECT_THAT(ColorAt(0, -3), IsColor(0, 0, 1)) << "a mirrored mesh keeps its front";
    EXPECT_THAT(ColorAt(3, -3), IsColor(0, 0, 0));
    EXPECT_THAT(ColorAt(-3, -3), IsColor(0, 0, 0));
}

TEST_F(RenderTest, ThePictureShowsAPointWhereATiltedCameraSaysItIs) {
    camera->SetOrthographic(false);
    camera->Owner().SetPosition({1, -5, -14});
    camera->Owner().SetEuler({-20, 0, 10});
    platform->SetWindowSize({90, 160});
    Show("at: [2, 3]", "mesh: {sphere: 0.4}, material: Unlit");

    // The point lies on the plane z = 0. Both ways back from the pixel must therefore find it, the
    // one that uses the pixel's depth and the one that meets the plane.
    const Vec3 pixel = camera->WorldToScreen({2, 3, 0});
    EXPECT_THAT(ColorAt(2, 3), IsColor(1, 1, 1));
    EXPECT_LT(Distance(camera->ScreenToWorld(pixel), Vec3(2, 3, 0)), 1e-3f);
    EXPECT_LT(Distance(camera->ScreenToPlane(pixel), Vec3(2, 3, 0)), 1e-3f);
}

TEST_F(RenderTest, TintedCopiesShareADrawCallAndThoseOutOfViewCostNothing) {
    Tile("at: [0, 0]", "white");
    const FrameStats one = Graphics::Draw();
    for (int i = 0; i < 10; ++i) {
        // The digit makes ten different tints, from 0.0 to 0.9 green, so the copies can share a
        // draw call only if the colour does not split it.
        Tile("at: [3, 0]", fmt::format("[1, 0.{}, 0]", i));
        Tile("at: [30, 0]", "white");
    }
    const FrameStats many = Graphics::Draw();

    EXPECT_EQ(many.drawCalls, one.drawCalls);
    // A quad is two triangles, so the ten visible copies add 20. The ten at x 30 are out of view
    // and must add none.
    EXPECT_EQ(many.triangles, one.triangles + 10 * 2);
}

TEST_F(RenderTest, AValueComesFromTheRendererThenTheMaterialThenTheGlobals) {
    WriteContent("shaders/Values.glsl", "uniform float R, G, B; vec4 Fragment() { return vec4(R, G, B, 1.0); }");
    WriteContent("materials/Values.yaml", "{shader: Values, values: {R: 0.5, G: 0.5}}");
    // The globals give 0.25 to all three values, the material overrides R and G with 0.5, and the
    // first renderer overrides R with 1. The left tile thus shows one value from each source.
    for (const char* name : {"R", "G", "B"}) Graphics::Globals().SetFloat(name, 0.25f);
    Show("at: [-3, 0]", "mesh: {quad: 2}, material: Values, values: {R: 1}");
    Show("at: [3, 0]", "mesh: {quad: 2}, material: Values");

    EXPECT_THAT(ColorAt(-3, 0), IsColor(1, 0.5, 0.25));
    EXPECT_THAT(ColorAt(3, 0), IsColor(0.5, 0.5, 0.25));
}

TEST_F(RenderTest, LightsAddUpAndFogTakesOverWithDepth) {
    WriteContent("materials/Matte.yaml", "{like: Lit, values: {_Gloss: 0, _Rim: 0}}");
    const Ref<Object> sheet = Show("at: [0, 0]", "mesh: {quad: 10}, material: Matte");
    Graphics::SetAmbient({0.25f, 0, 0});
    Spawn("{turn: [60, 0, 0], Light: {color: [0, 1, 0]}}");
    Spawn("{at: [3, 0, -0.5], Light: {kind: Point, color: [0, 0, 1], range: 3}}");
    // The ambient light gives 0.25 red. The green light is turned 60 degrees from the sheet's
    // normal, and cos 60 is 0.5. The blue light has range 3 and stands about 6 units away, so it
    // adds nothing here.
    EXPECT_THAT(ColorAt(-3, 0), IsColor(0.25, 0.5, 0));
    EXPECT_GT(ColorAt(3, 0).b, 0.8f);

    Graphics::Globals().Read(Node::Parse(
        "{ZFogDirection: [0, 0, 1], ZFogStartDistance: 2, ZFogEndDistance: 6, ZFogPower: 1, ZFogColor: [0, 0, 1], "
        "ZFogLightColor: black}",
        "fog"));
    // The sheet still lies at z 0, before the fog's start at 2, so its colour must not change.
    EXPECT_THAT(ColorAt(-3, 0), IsColor(0.25, 0.5, 0));
    sheet->SetPosition({0, 0, 4});
    // At z 4 the fog is (4 - 2) / (6 - 2) = 0.5. Half of (0.25, 0.5, 0) plus half of the blue fog
    // makes (0.125, 0.25, 0.5).
    EXPECT_THAT(ColorAt(-3, 0), IsColor(0.125, 0.25, 0.5));
}

TEST_F(RenderTest, ShadowsDarkenTheFloorOnceAndNothingElse) {
    WriteContent("materials/Paper.yaml", "{like: Unlit, receivesShadows: true}");
    Show("at: [0, 0, 0.5]", "mesh: {quad: 10}, material: Paper");
    Spawn("{turn: [0, 45, 0], Light: {shadowStrength: 0.5}}");
    // The light slants 45 degrees, so a shadow moves 1 unit to the right for each unit of height
    // above the floor at z 0.5. The first tile is 3 units above it and the second 4, so both
    // shadows centre on x 0. The third aims at the green tile, and the last lies beyond the floor.
    for (const char* pose : {"at: [-3, 0, -2.5]", "at: [-4, 0, -3.5]", "at: [-3, 3, -2.5]", "at: [3, -3, 3.5]"}) {
        Tile(pose, "white", "Lit");
    }
    Tile("at: [0, 3]", "[0, 1, 0]");
    // Upright, with its lower half under the floor.
    WriteContent("materials/Card.yaml", "{like: Lit, twoSided: true}");
    Tile("at: [-3, -3, 0.5], turn: [0, 90, 0]", "white", "Card");

    // Two shadows overlap here. With strength 0.5, one leaves 0.5, while darkening twice would
    // leave 0.25.
    EXPECT_THAT(ColorAt(0, 0), IsColor(0.5, 0.5, 0.5));
    // The green tile lies in the third caster's shadow, but its Unlit material does not receive
    // shadows, unlike Paper, which asks for them.
    EXPECT_THAT(ColorAt(0, 3), IsColor(0, 1, 0));
    for (const float x : {0.0f, 3.0f})
        EXPECT_THAT(ColorAt(x, -3), IsColor(1, 1, 1)) << "its caster lies under the floor";
    // The card stands from z -0.5 to 1.5. Its upper half reaches 1 unit above the floor and shades
    // x -3 to -2. If the lower half cast a shadow too, it would fall on x -4 to -3.
    EXPECT_THAT(ColorAt(-2.5, -3), IsColor(0.5, 0.5, 0.5));
    EXPECT_THAT(ColorAt(-3.5, -3), IsColor(1, 1, 1)) << "that half lies under the floor";
    Graphics::SetShadows(false);
    EXPECT_THAT(ColorAt(0, 0), IsColor(1, 1, 1));
}

TEST_F(RenderTest, OnlyBrightThingsBloomAndMoreSoInHdr) {
    const Ref<Bloom> bloom = camera->Owner().AddComponent<Bloom>();
    Tile("at: [-3, 0]", "[3, 1.5, 0]");
    Tile("at: [3, 0]", "[0, 0, 0.5]");
    // The tile ends at y 1, so light at y 1.4 can only come from the bloom. The blue tile at 0.5
    // is too dark to give any.
    const float inHdr = ColorAt(-3, 1.4f).r;
    EXPECT_THAT(ColorAt(3, 1.4f), IsColor(0, 0, 0));
    // Cutting (3, 1.5, 0) off at 1 in each channel would turn it into yellow, so green has to stay
    // below 1.
    EXPECT_LT(ColorAt(-3, 0).g, 0.99f) << "orange stays orange";

    camera->SetHdr(false);
    EXPECT_GT(ColorAt(-3, 1.4f).r, 0.05f);
    // Without HDR the tile still blooms, but its brightness above 1 is lost, so the glow must be
    // at least a fifth weaker.
    EXPECT_LT(ColorAt(-3, 1.4f).r, inHdr * 0.8f);
    bloom->SetEnabled(false);
    EXPECT_THAT(ColorAt(-3, 1.4f), IsColor(0, 0, 0));
}

TEST_F(RenderTest, AProfileGradesThePictureAndDarkensCreases) {
    WriteContent("profiles/Test.yaml", "{tint: [1, 0.5, 1], ambientOcclusion: true}");
    camera->Owner().AddComponent<PostProcessing>()->SetProfile(LoadAsset<PostProfile>("Test"));
    Show("at: [0, 0]", "mesh: [{quad: 10}, {box: [2, 2, 1], at: [1.1, 0]}], material: Unlit");

    EXPECT_THAT(ColorAt(-3, 0), IsColor(1, 0.5, 1));
    // The box begins at x 0.1, so this point on the sheet lies 0.05 from its side. The tint leaves
    // red at 1, which means that a lower red comes from the occlusion.
    EXPECT_LT(ColorAt(0.05f, 0).r, 0.9f);
}

TEST_F(RenderTest, ImageEffectsRunInOrderAndSeeTheDepth) {
    Tile("at: [3, 0, 0.5]", "white");
    const Ref<Filter> first = AddFilter("Where", R"(#include "include/Effect.glsl"
        vec4 Fragment() { return vec4(WorldAt(vUv).xz * vec2(0.25, 1.0), 0.0, 1.0); })");
    AddFilter("Swap", "vec4 Fragment() { return texture(_MainTex, vUv).bgra * vec4(0.5, 1.0, 1.0, 1.0); }");

    // Where turns the point (3, 0, 0.5) into (0.75, 0.5, 0), which it can only know from the
    // depth. Swap then reverses the channels and halves red, giving (0, 0.5, 0.75). In the other
    // order Where would overwrite the work of Swap.
    EXPECT_THAT(ColorAt(3, 0), IsColor(0, 0.5, 0.75));
    first->SetEnabled(false);
    EXPECT_THAT(ColorAt(3, 0), IsColor(0.5, 1, 1));
}

// A driver prepares a shader when it is first drawn, which would otherwise happen when the effect starts in play.
TEST_F(RenderTest, EachArrivingSceneAppliesItsIdleImageEffectsOnceUnseen) {
    constexpr int kFrames = 8;
    // The first scene comes back at the end, so a scene that was shown before must prepare its
    // effects again.
    for (const char* scene : {"First", "Second", "First"}) {
        WriteContent(fmt::format("scenes/{}.yaml", scene), "[]");
        Scene::LoadNow(scene);
        const Ref<Object> eye = Spawn("{at: [0, 0, -10], Camera: {orthographic: true, size: 5, layers: default}}");
        const Ref<Tally> running = eye->AddComponent<Tally>();
        const Ref<Tally> idle = eye->AddComponent<Tally>();
        idle->SetEnabled(false);
        Tile("at: [0, 0, 0]", "white");

        // Frames are drawn straight to the window, and the counts are checked before Capture, so
        // nothing that Capture draws can enter them.
        for (int frame = 0; frame < kFrames; ++frame) gl::Pipeline::Get().DrawToWindow();
        EXPECT_EQ(running->applied, kFrames) << scene;
        EXPECT_EQ(idle->applied, 1) << scene;
        // The idle effect's single run must leave no trace in the picture.
        EXPECT_THAT(Graphics::Capture().At({50, 50}), IsColor(1, 1, 1)) << scene;
    }
}

TEST_F(RenderTest, LooseTrianglesKeepTheirSequenceTheirClipAndTheirTexture) {
    const TexturePtr texture = Texture::Create({2, 2}, {.format = Texture::Format::Alpha});
    Paint([&](DrawList& list) {
        // Added first but given order 1, this square must end up on top. It stays invisible while
        // its texture is empty.
        AddSquare(list, {.texture = texture, .order = 1}, 5);
        // Blue is added before red covers it. If additive squares were moved behind the opaque
        // ones, (4, 4) would turn magenta.
        AddSquare(list, {.blend = Blend::Additive}, 5, {0, 0, 1});
        AddSquare(list, {}, 5, {1, 0, 0});
        AddSquare(list, {.clip = ClipRect{{1, -5, 0}, {5, -1, 0}}}, 5, {0, 1, 0});
    });
    EXPECT_THAT(ColorAt(4, 4), IsColor(1, 0, 0));
    EXPECT_THAT(ColorAt(4, -4), IsColor(0, 1, 0));

    const std::uint8_t opaque[] = {255};
    // Fills only the upper right of the four texels. White appears at (4, 4), while (-4, 4) reads
    // another texel and stays red.
    texture->Update({1, 1}, {1, 1}, opaque);
    EXPECT_THAT(ColorAt(4, 4), IsColor(1, 1, 1));
    EXPECT_THAT(ColorAt(-4, 4), IsColor(1, 0, 0));
    // Column 2 lies outside a texture 2 texels wide, whose columns are 0 and 1.
    EXPECT_THROW(texture->Update({2, 1}, {1, 1}, opaque), std::invalid_argument);
}

TEST_F(RenderTest, ATargetIsDrawnBeforeItIsShownAndKeepsAClearBackground) {
    // Order 9 would put this camera late, but the main camera's picture uses its target, so it has
    // to be drawn first all the same.
    const TexturePtr target = Spawn(R"({at: [0, 0, -10], Camera: {orthographic: true, size: 5, layers: Preview,
        order: 9, background: clear, target: {size: 32}}})")
                                  ->GetComponent<Camera>()
                                  ->Target();
    Tile("at: [3, 3], layer: Preview", "[1, 0, 0]");
    camera->SetBackground({0, 0, 1});
    Paint([&](DrawList& list) { AddSquare(list, {.texture = target}, 5); });

    EXPECT_THAT(ColorAt(3, 3), IsColor(1, 0, 0));
    // Nothing was drawn here in the target. Its clear background must let the main camera's blue
    // through rather than cover it with black.
    EXPECT_THAT(ColorAt(3, -3), IsColor(0, 0, 1));
}

TEST_F(RenderTest, TheRenderSizeCoarsensTheSceneButNotTheOverlay) {
    Spawn("{at: [0, 0, -10], Camera: {orthographic: true, size: 5, layers: UI, overlay: true, order: -1}}");
    Tile("at: [0, 3]", "white");
    Tile("at: [0, -3, 5], layer: UI", "white");
    Graphics::SetRenderSize({10, 10});

    // The tile ends at x 1. At 10 by 10 pixels its edge is smeared past that when enlarged,
    // whereas the overlay's tile changes from white to black between 0.95 and 1.05.
    EXPECT_GT(ColorAt(1.05f, 3).r, 0.2f);
    EXPECT_THAT(ColorAt(0.95f, -3), IsColor(1, 1, 1));
    EXPECT_THAT(ColorAt(1.05f, -3), IsColor(0, 0, 0));
}

TEST_F(RenderTest, GizmosShowOnlyWhenAskedFor) {
    // The empty lambda leaves the picture black, so light at y 4 must come from the Painter's
    // gizmo line.
    Paint([](DrawList&) {});
    EXPECT_THAT(ColorAt(0, 4), IsColor(0, 0, 0));
    Graphics::SetGizmos(true);
    EXPECT_GT(ColorAt(0, 4).r, 0.5f);
}

TEST_F(RenderTest, ABrokenShaderNamesItsFileAndLineOnceAndTheRestIsDrawn) {
    WriteContent("shaders/include/Broken.glsl", "// Fine so far.\n\nfloat Half() { return nonsense; }\n");
    WriteContent("shaders/Broken.glsl", "#include \"include/Broken.glsl\"\nvec4 Fragment() { return vec4(Half()); }");
    Tile("at: [-3, 0]", "white", "{shader: Broken}");
    Tile("at: [3, 0]", "white");
    AddFilter("Lost", "// Nor is this.\n#include \"include/Nowhere.glsl\"\n");

    // The camera also carries the effect whose include does not exist. The picture has to pass
    // through it undamaged for this tile to stay white.
    EXPECT_THAT(ColorAt(3, 0), IsColor(1, 1, 1));
    EXPECT_THAT(ColorAt(-3, 0), IsColor(0, 0, 0));
    // The fault is on the third line of the included file, not in the shader that includes it, so
    // the line numbers must be counted per file.
    EXPECT_TRUE(TakeError("shaders/include/Broken.glsl:3:"));
    EXPECT_TRUE(TakeError("shaders/Lost.glsl:2:"));
}

TEST_F(RenderTest, AWindowOfAnyShapeIsFilled) {
    camera->SetOrthographic(false);
    // Out of range on purpose: the camera must still fill the window with its background.
    camera->SetFieldOfView(400);
    camera->SetBackground({0, 0.5f, 0});
    camera->Owner().AddComponent<Bloom>();
    Graphics::SetRenderSize({54, 96});
    // A window without any size still gives a picture of 1 by 1 pixel. The two thin windows make
    // the bloom work on a picture a single pixel wide or high.
    for (const Vec2i size : {Vec2i(0, 0), Vec2i(1, 900), Vec2i(900, 1), Vec2i(33, 77)}) {
        platform->SetWindowSize(size);
        const Picture picture = Graphics::Capture();
        EXPECT_EQ(picture.size, glm::max(size, 1));
        // Reads the last pixel, where a picture that falls short of the window's edge would show.
        EXPECT_THAT(picture.At(picture.size - 1), IsColor(0, 0.5, 0)) << size.x << " by " << size.y;
    }
}

TEST_F(RenderTest, AScreenshotIsUprightAndAFailureToWriteItIsReported) {
    Tile("at: [-4, 4]", "[1, 0, 0]");
    Graphics::SaveScreenshot(scratchFolder + "/shot.png");

    SDL_Surface* image = IMG_Load((scratchFolder + "/shot.png").c_str());
    ASSERT_TRUE(image);
    // The first three bytes are the red, green and blue of the top left pixel, which the tile
    // covers. A picture saved upside down would begin with black.
    EXPECT_THAT(std::vector(static_cast<Uint8*>(image->pixels), static_cast<Uint8*>(image->pixels) + 3),
                testing::ElementsAre(testing::Gt(250), 0, 0));
    SDL_FreeSurface(image);
    EXPECT_THROW(Graphics::SaveScreenshot(scratchFolder + "/nowhere/shot.png"), std::runtime_error);
}

TEST_F(RenderTest, EveryStockMaterialDrawsSomething) {
    Graphics::SetAmbient(kWhite);
    const Ref<MeshRenderer> ball = Show("at: [0, 0]", "mesh: {sphere: 3}")->GetComponent<MeshRenderer>();
    for (const char* name : {"Lit", "Neon", "Glow", "Gold", "Unlit", "Transparent", "Additive", "Sprite", "Halo",
                             "Ring", "Shield", "Wall", "TintedWall", "Scenery", "Floor", "Backdrop"}) {
        ball->SetMaterial(LoadAsset<Material>(name));
        // The point lies near the lower edge of a ball of radius 3. The channels are summed
        // because the materials differ in colour.
        const Color color = ColorAt(0, -2.6f);
        EXPECT_GT(color.r + color.g + color.b, 0.05f) << name;
    }
}

TEST_F(RenderTest, TheRingGaugeFillsClockwiseFromTheTop) {
    Show("at: [0, 0]", "mesh: {ring: [3, 5]}, material: Ring, values: {_CutValue: 0.25, _TrackAlpha: 0}");
    // The three points lie 3.96 from the middle, within the ring from 3 to 5. Clockwise from the
    // top they are at 45, 135 and 315 degrees, and a quarter fill ends at 90. Filling the other
    // way would light the third.
    EXPECT_THAT(ColorAt(2.8f, 2.8f), IsColor(1, 1, 1));
    EXPECT_THAT(ColorAt(2.8f, -2.8f), IsColor(0, 0, 0));
    EXPECT_THAT(ColorAt(-2.8f, 2.8f), IsColor(0, 0, 0));
}

using MeshTest = EngineTest;

// The name given to Parse is the one that error messages cite, so the mistakes below are looked
// for in shape.yaml.
Mesh Described(const std::string& yaml) {
    Mesh mesh;
    mesh.Read(Node::Parse(yaml, "shape.yaml"));
    return mesh;
}

TEST_F(MeshTest, ShapesHaveTheirSizeFaceOutwardsAndCoverTheirFootprint) {
    // The footprint is the area seen from the front, along z. A capsule of radius 1 and length 4
    // on its side shows two half discs and a 2 by 2 square, pi + 4. The closed wall shows a 4 by 4
    // square less its 2 by 2 hole, 12.
    struct Case {
        const char* yaml;
        Vec3 size;
        float footprint;
    };
    const Case cases[] = {
        {"{box: [2, 4, 1], bevel: 0.2}", {2, 4, 1}, 8},
        {"{sphere: 1}", {2, 2, 2}, kPi},
        {"{cylinder: [1, 3], bevel: 0.1}", {2, 2, 3}, kPi},
        {"{cone: [1, 3], axis: y}", {2, 3, 2}, 3},
        {"{capsule: [1, 4], axis: x}", {4, 2, 2}, kPi + 4},
        {"{torus: [2, 0.5]}", {5, 5, 1}, 4 * kPi},
        {"{prism: [1, 1], sides: 4}", {2, 2, 1}, 2},
        {"{disc: 1}", {2, 2, 0}, kPi},
        {"{ring: [1, 2], arc: 180}", {4, 2, 0}, 1.5f * kPi},
        {"{lathe: [[1, 0], [0, 2]]}", {2, 2, 2}, kPi},
        // Clockwise and concave, with a point on a straight side and a repeated one.
        {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0], [2, 0], [0, 0]], bevel: 0.1}", {3, 3, 1}, 5},
        {"{wall: [[0, 0], [4, 0], [4, 4]], thickness: 1, bevel: 0.1}", {4.5f, 4.5f, 1}, 8},
        {"{wall: [[0, 0], [0, 2], [2, 2], [2, 0]], thickness: 1, closed: true, side: 1}", {4, 4, 1}, 12},
        {"[{box: 1, at: [2, 0], mirror: true}, {quad: 1, at: [0, 1], around: 4}]", {5, 3, 1}, 6},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.yaml);
        const Mesh mesh = Described(shape.yaml);
        const auto& [vertices, indices] = *mesh.Data();
        float footprint = 0.0f;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const MeshVertex& a = vertices.at(indices[i]);
            const Vec3 outwards = glm::cross(vertices.at(indices[i + 2]).position - a.position,
                                             vertices.at(indices[i + 1]).position - a.position);
            // Front faces wind clockwise, so the third corner comes first in the cross product.
            // The result must not point against the vertex normal.
            ASSERT_GE(glm::dot(outwards, a.normal), -1e-5f);
            // The cross product is twice the triangle's area, and its z part is the area seen
            // along z. Triangles that face away count as 0, or front and back would cancel out.
            footprint += std::max(-outwards.z / 2.0f, 0.0f);
        }
        // Round shapes are made of flat pieces and fall a little short of the exact figures, hence
        // the tolerances.
        EXPECT_LT(Distance(mesh.HalfSize() * 2.0f, shape.size), 0.06f);
        EXPECT_NEAR(footprint, shape.footprint, shape.footprint * 0.05f);
    }
}

TEST_F(MeshTest, AMistakeNamesItsLine) {
    // A mesh that names itself would be read without end, so the loop has to be noticed, and the
    // message cites this file instead of shape.yaml.
    WriteContent("meshes/Loop.yaml", "[Loop]");
    const std::pair<const char*, const char*> cases[] = {
        {"\n{blob: 1}", "shape.yaml:2: expected a shape"},
        {"{sphere: 1,\n bevel: 1}", "shape.yaml:2: this shape takes no bevel"},
        {"{box: [1, 0, 1]}", "shape.yaml:1: a shape's measures must be above 0"},
        {"{sphere: 1, sides: 2}", "shape.yaml:1: a round shape needs"},
        {"{extrude: [[0, 0], [1, 1], [1, 1]]}", "shape.yaml:1: an outline needs three points"},
        {"Nothing", "shape.yaml:1: there is no mesh Nothing"},
        {"Loop", "Loop.yaml:1: this mesh contains itself"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Described(mistake.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
