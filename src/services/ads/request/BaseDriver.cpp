/*
 * Finds the router a driver reports to, or puts one in place with any old callback as its first
 * listener.
 */
#include "services/ads/request/BaseDriver.h"

namespace Ads {

CallbackRouter& BaseDriver::Share() {
    if (CallbackRouter* router = Router()) return *router;

    _ownRouter = std::make_unique<CallbackRouter>();
    if (_callback) {
        _ownRouter->AddCallback(_callback);
        setCallback(_ownRouter.get());
    } else {
        Init(*_ownRouter);
    }
    return *_ownRouter;
}

}  // namespace Ads
