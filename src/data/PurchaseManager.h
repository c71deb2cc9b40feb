#pragma once

#include <exception>

#include "framework/IManager.h"

namespace Vexa {

namespace Data {
enum class PurchaseStatus { Exception, Success, Failed, AlreadyPurchase, SaveFailed, NotSufficientFunds };
}

// Sells balls, trails, chapters and strength, for gold or for watching a video. A purchase never throws: it reports
// how it went, with the id that was asked for. One that is refused changes nothing; one that succeeds stands even
// when the disk refuses to save it.
class PurchaseManager : public IManager {
public:
    using Callback = engine::Action<Data::PurchaseStatus, int>;

    // The strength packs.
    static constexpr int kVideoPack = 1;
    static constexpr int kSmallPack = 2;
    static constexpr int kLargePack = 3;

    struct StrengthPack {
        int price;  // in gold
        int strength;
    };
    static constexpr StrengthPack kVideoOffer{0, 3};
    static constexpr StrengthPack kSmallOffer{50, 1};
    static constexpr StrengthPack kLargeOffer{100, 3};

    void PurchaseGoodsWithID(int goodsId, const Callback& onComplete = {});
    void PurchaseChapter(int chapterId, const Callback& onComplete = {});
    // The video pack reports once the video has closed. An unknown pack reports nothing.
    void PurchaseStrength(int state, const Callback& onComplete = {});

private:
    void PurchaseStrengthByVideo(const Callback& onComplete);
};

}  // namespace Vexa

// How a step of a purchase refuses it.
class PurchaseException : public std::exception {
public:
    explicit PurchaseException(Vexa::Data::PurchaseStatus status) : _status(status) {}

    Vexa::Data::PurchaseStatus Status() const { return _status; }

private:
    Vexa::Data::PurchaseStatus _status;
};
