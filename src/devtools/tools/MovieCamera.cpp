/*
 * Cuts between cameras by switching their objects on and off, with currentCamera, first set in
 * OnStart, naming the one to switch off next.
 */
#include "devtools/tools/MovieCamera.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "level/effects/GlitchEffect.h"

using namespace engine;

namespace {

constexpr int kKeyCount = 9;

}  // namespace

void MovieCamera::Describe(Fields<MovieCamera>& fields) {
    fields.Add("cameras", &MovieCamera::cameras)
        .Add("glitch", &MovieCamera::glitch)
        .Method("ChangeCamera", &MovieCamera::ChangeCamera);
}

void MovieCamera::ChangeCamera(int index) {
    // Looked up first: a bad index throws here, before the current camera goes dark.
    const Ref<GlitchEffect> chosen = cameras.at(index);
    currentCamera->Owner().SetActive(false);
    currentCamera = chosen;
    currentCamera->Owner().SetActive(true);
    if (glitch) currentCamera->Glitch();
}

void MovieCamera::Validate() const {
    // OnStart reads index 9, so nine cameras are not enough.
    if (std::ssize(cameras) <= kKeyCount) throw std::invalid_argument("a movie camera needs ten cameras");
}

void MovieCamera::OnStart() {
    currentCamera = cameras.front();
    cameras[kKeyCount]->Owner().SetParent(Owner().Parent());
}

void MovieCamera::OnFrame() {
    if (Input::WasKeyPressed(Key::Q)) glitch = !glitch;
    for (int index = 0; index < kKeyCount; ++index) {
        // Key 3 is index 2, which relies on the digit keys having consecutive values.
        if (!Input::WasKeyPressed(static_cast<Key>(static_cast<int>(Key::Digit1) + index))) continue;
        ChangeCamera(index);
        return;
    }
}
