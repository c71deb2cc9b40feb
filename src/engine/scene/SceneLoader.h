#pragma once

#include <deque>
#include <future>
#include <string>

#include "engine/core/System.h"
#include "engine/time/Routine.h"

namespace engine {

// Changes the scene. The slow half of a load, parsing the files, happens on another thread.
class SceneLoader : public System {
public:
    Signal Load(const std::string& name);
    void LoadNow(const std::string& name);
    // Swaps in the oldest requested scene if its files have been parsed.
    void FinishLoad();

    const std::string& SceneName() const { return _sceneName; }

private:
    struct Request {
        std::string name;
        std::future<void> parsed;
        Signal done;
    };

    std::deque<Request> _requests;
    std::string _sceneName;
};

}  // namespace engine
