#pragma once

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/System.h"

// Where an installation came from, as far as that is known.
struct Attribution {
    std::optional<std::string> adid;
    std::optional<std::string> network;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Quiet, Verbose };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Quiet;
    engine::Action<const Attribution&> onAttributionChanged;
    std::string messageObjectName;  // of the scene object through which the service reaches the main thread
};

// What the game needs of a service that tells which campaign brought a player. Main thread only.
class AttributionSdk : public engine::System {
public:
    static AttributionSdk& Current();

    // Sent with every later event.
    virtual void AddCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    // None until the service has given this installation an id.
    virtual std::optional<std::string> Adid() const = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};
