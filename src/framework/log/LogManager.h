#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "framework/log/LogWriter.h"

// Copies the engine's log into a new file in the cache folder at every start, so that a run can be examined
// afterwards.
class LogManager : public engine::Component {
public:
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
    std::optional<LogWriter> _writer;
};
