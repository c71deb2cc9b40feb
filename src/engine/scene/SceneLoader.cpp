/*
 * Loads scenes in two steps: a worker thread parses the files, then FinishLoad swaps in at most
 * one scene per call, oldest request first, through LoadNow.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/content/Content.h"
#include "engine/content/Library.h"
#include "engine/content/TreeBuilder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string SceneFile(const std::string& name) {
    std::string file = "scenes/" + name + ".yaml";
    if (!content::Locate(file)) throw ContentError("There is no scene named \"" + name + '"');
    return file;
}

}  // namespace

Signal SceneLoader::Load(const std::string& name) {
    auto parsed = std::async(std::launch::async, &Library::Prefetch, &GetSystem<Library>(), SceneFile(name));
    return _requests.emplace_back(name, std::move(parsed), Signal()).done;
}

void SceneLoader::LoadNow(const std::string& name) {
    Library& library = GetSystem<Library>();
    // Built before the old scene is destroyed, so a broken file throws while that scene is still
    // whole.
    Object& container = TreeBuilder::BuildScene(library.Document(SceneFile(name)));
    library.ForgetUnread();
    World& world = GetSystem<World>();
    world.DestroyScene();
    // Set between the two steps, so destroy callbacks read the old name and create callbacks the
    // new one.
    _sceneName = name;
    world.PlaceChildren(container);
}

void SceneLoader::FinishLoad() {
    if (_requests.empty()) return;
    const std::future<void>& parsed = _requests.front().parsed;
    if (Platform::Current().IsSimulated()) parsed.wait();
    if (parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

    // Taken off the queue first, because callbacks run by the load may request another scene.
    const Request request = std::move(_requests.front());
    _requests.pop_front();
    Guarded("a scene load", [&] { LoadNow(request.name); });
    request.done.Set();
}

}  // namespace engine
