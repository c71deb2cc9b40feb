/*
 * Submits a mesh with its object's world matrix to the draw list, and fills in a material when
 * none was given.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>().Add("mesh", &MeshRenderer::mesh).Add("emission", &MeshRenderer::emission);
}

void MeshRenderer::OnCreate() {
    if (!GetMaterial()) SetMaterial(LoadAsset<Material>("Lit"));
}

void MeshRenderer::Draw(DrawList& list) {
    // Colour and emission travel in the instance, not in the state, so differences in them leave
    // the states equal.
    list.AddMesh(State(), mesh, {Owner().WorldMatrix(), GetColor(), emission});
}

}  // namespace engine
