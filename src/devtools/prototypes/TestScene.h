// The endless level: a shaft that is built in chunks ahead of the player and taken down behind.
#pragma once

#include <deque>

#include "engine/scene/Event.h"

class PathRunnerEx;
class TestScene_Prefab;

// Streams the chunks, each a copy of one of three inactive patterns, and sets the runner off after a while.
class TestScene : public engine::Component {
public:
    static void Describe(engine::Fields<TestScene>& fields);

    // The player has entered this chunk.
    void SetIndex(int index);
    // Oldest first.
    const std::deque<engine::Ref<TestScene_Prefab>>& Chunks() const { return _prefabs; }

private:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

    void StartGame();
    void AddScene(const TestScene_Prefab& pattern);

    engine::Ref<PathRunnerEx> pathex;
    int currentMaxSceneCount = 0;  // chunks alive at once
    int sceneCount = 0;            // in the whole run
    engine::Ref<TestScene_Prefab> startScene;
    engine::Ref<TestScene_Prefab> scene;
    engine::Ref<TestScene_Prefab> endScene;

    std::deque<engine::Ref<TestScene_Prefab>> _prefabs;
    int SceneIndex = 0;         // of the newest chunk, counting from 1
    int currentSceneIndex = 0;  // of the furthest that the player has entered
    bool isok = true;           // until the last chunk is placed
};

// A chunk, with a joint at its lower end and one at its upper.
class TestScene_Prefab : public engine::Component {
public:
    static void Describe(engine::Fields<TestScene_Prefab>& fields);

    const engine::Object& StartPoint() const { return *startPoint; }
    const engine::Object& StopPoint() const { return *stopPoint; }
    int Index() const { return index_; }
    // Also shows the chunk.
    void SetIndex(int index);
    void OnTrigger() { _testScene->SetIndex(index_); }

private:
    engine::Ref<TestScene> _testScene;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> stopPoint;
    int index_ = 0;
};

// Notices the player coming into a chunk.
class TestScene_Prefab_Trigger : public engine::Component {
public:
    static void Describe(engine::Fields<TestScene_Prefab_Trigger>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Event<> onEnter;
};
