// The enumerations that the events of the SDK group carry. Analytics events hold their names.
#pragma once

namespace Vexa {

// How far the player has got with an ad.
enum class stepType {
    EXPOSURE,     // it was offered
    CLICK,        // the player asked for a video
    IMPRESSION,   // a video opened, or an interstitial closed
    GETADREWARD,  // the reward was earned
    Fail,         // an interstitial could not be loaded or shown
};

enum class resultType { SUCCESS, FAIL };

}  // namespace Vexa
