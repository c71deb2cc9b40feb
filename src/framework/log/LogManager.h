#pragma once

#include <optional>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

class LogFile;

// Copies the engine's log into a new file in the cache folder at every start, so that a run can be examined
// afterwards. A thread of its own does the writing: whoever logs never waits for the disk.
class LogManager : public engine::Component {
public:
    ~LogManager() override { End(true); }

    // When the file cannot be made, warns and lets the game run without one.
    void Begin();
    // Unless forced, gives the worker a moment to write what is still waiting.
    void End(bool forceStopThread);

private:
    void OnCreate() override;
    // Roots are destroyed in order, and the others' last words belong in the file.
    void OnAppQuit() override { Owner().Root().SetAsLastSibling(); }
    void OnDestroy() override { End(false); }

    std::string _outFolderPath;
    std::shared_ptr<LogFile> _fileHandle;  // shared with the worker, which may be left behind
    std::thread _workThread;
    std::optional<engine::LogListener> _hook;
};
