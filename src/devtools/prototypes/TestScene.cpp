/*
 * Builds a level upwards from copies of three patterns. OnStart places the first chunk, OnFrame
 * fills the queue, trims its oldest and closes the run with the end chunk, and a chunk reports the
 * player's arrival through OnTrigger to SetIndex, which adds more ahead. They share _prefabs,
 * whose newest chunk is the one that AddScene stacks on.
 */
#include "devtools/prototypes/TestScene.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "level/paths/PathRunnerEx.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 5.0f;
constexpr int kChunksAhead = 2;  // of the one that the player is in

}  // namespace

void TestScene::Describe(Fields<TestScene>& fields) {
    fields.Add("pathex", &TestScene::pathex)
        .Add("currentMaxSceneCount", &TestScene::currentMaxSceneCount)
        .Add("sceneCount", &TestScene::sceneCount)
        .Add("startScene", &TestScene::startScene)
        .Add("scene", &TestScene::scene)
        .Add("endScene", &TestScene::endScene);
}

void TestScene::SetIndex(int index) {
    // Going back down, or touching a trigger twice, changes nothing.
    if (index <= currentSceneIndex) return;
    currentSceneIndex = index;
    if (sceneCount - SceneIndex < kChunksAhead) {
        ++SceneIndex;
        return;
    }
    while (SceneIndex < index + kChunksAhead) AddScene(*scene);
}

void TestScene::Validate() const {
    // With a limit of 0, OnFrame would take down every chunk and leave AddScene nothing to stack
    // on.
    if (currentMaxSceneCount < 1) throw std::invalid_argument("currentMaxSceneCount must be at least 1");
}

void TestScene::OnStart() {
    AddScene(*startScene);
    CallAfter(kStartDelay, {this, &TestScene::StartGame});
}

void TestScene::OnFrame() {
    if (!isok) return;
    while (std::ssize(_prefabs) > currentMaxSceneCount) {
        _prefabs.front()->Owner().Destroy();
        _prefabs.pop_front();
    }
    // With a sceneCount of 10, the end chunk goes in as the tenth once SceneIndex is 9. Clearing
    // isok also stops the trimming, so the chunks that are left stay.
    if (sceneCount - SceneIndex <= 1) {
        AddScene(*endScene);
        isok = false;
        return;
    }
    while (std::ssize(_prefabs) < currentMaxSceneCount) AddScene(*scene);
}

void TestScene::StartGame() {
    pathex->SetManual(false);
}

void TestScene::AddScene(const TestScene_Prefab& pattern) {
    Vec3 position{};
    // The copy's lower joint meets the last chunk's upper one: with that at y 20 and the pattern's
    // start at local y -5, the copy goes to y 25. The first chunk goes to the origin.
    if (!_prefabs.empty())
        position.y = _prefabs.back()->StopPoint().Position().y + std::abs(pattern.StartPoint().LocalPosition().y);
    _prefabs.push_back(Instantiate(pattern.Owner(), {.position = position})->GetComponent<TestScene_Prefab>());
    _prefabs.back()->SetIndex(++SceneIndex);
}

void TestScene_Prefab::Describe(Fields<TestScene_Prefab>& fields) {
    fields.Add("_testScene", &TestScene_Prefab::_testScene)
        .Add("startPoint", &TestScene_Prefab::startPoint)
        .Add("stopPoint", &TestScene_Prefab::stopPoint)
        .Method("OnTrigger", &TestScene_Prefab::OnTrigger);
}

void TestScene_Prefab::SetIndex(int index) {
    // Numbered before it is shown, so that a trigger firing at once already reports the right
    // chunk.
    index_ = index;
    Owner().SetActive(true);
}

void TestScene_Prefab_Trigger::Describe(Fields<TestScene_Prefab_Trigger>& fields) {
    fields.Add("onEnter", &TestScene_Prefab_Trigger::onEnter);
}

void TestScene_Prefab_Trigger::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player") && LayerResources::player().Contains(other.Owner().Layer())) onEnter();
}
