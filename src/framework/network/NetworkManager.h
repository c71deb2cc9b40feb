#pragma once

#include "framework/IManager.h"
#include "framework/network/WebRequest.h"

namespace Vexa {

// Sends HTTP requests with JSON bodies to a game server. The game needs no network, so this is not one of the sixteen
// managers: a scene that wants it places it.
class NetworkManager : public IManager {
public:
    using Callback = engine::Action<const WebRequest&>;

    static void Describe(engine::Fields<NetworkManager>& fields);

    // For callers to build their addresses from.
    const std::string& HostAddress() const { return _hostAddress; }

    // One try, without a time limit. `onComplete` gets a failed request as it gets a good one.
    engine::JobHandle RequestAsync(const std::string& uri, const std::string& method, Callback onComplete,
                                   const std::string& body, const WebRequest::Headers& header = {});

    WebRequest::Headers Header{{"content-type", "application/json"}};

private:
    engine::Routine Request(std::unique_ptr<WebRequest> request, Callback onComplete);

    std::string _hostAddress = "http://localhost:8080";
};

}  // namespace Vexa
