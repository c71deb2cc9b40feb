/*
 * Starts each HTTP request as a routine that polls it once a frame and passes it to the caller's
 * callback when it is over.
 */
#include "framework/network/NetworkManager.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace Vexa {

void NetworkManager::Describe(Fields<NetworkManager>& fields) {
    fields.Add("_hostAddress", &NetworkManager::_hostAddress);
}

JobHandle NetworkManager::RequestAsync(const std::string& uri, const std::string& method, Callback onComplete,
                                       const std::string& body, const WebRequest::Headers& header) {
    return StartRoutine(Request(std::make_unique<WebRequest>(uri, method, body, header), std::move(onComplete)));
}

// The routine owns the request, so the reference given to the callback is good only during that
// call.
Routine NetworkManager::Request(std::unique_ptr<WebRequest> request, Callback onComplete) {
    while (!request->Poll()) co_await NextFrame();
    onComplete(*request);
}

}  // namespace Vexa
