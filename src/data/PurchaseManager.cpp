#include "data/PurchaseManager.h"

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/tools/Checker.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa::Data;

namespace Vexa {
namespace {

// Runs the steps of a purchase, saves, and says how it went.
template <class Steps>
PurchaseStatus Transact(Steps steps) {
    try {
        steps();
        App::Archive().Save();
        return PurchaseStatus::Success;
    } catch (const PurchaseException& refusal) {
        return refusal.Status();
    } catch (const std::exception& failure) {
        Log::Warning("A purchase failed: {}", failure.what());
        return PurchaseStatus::Exception;
    }
}

void RequireGold(int price) {
    if (App::Archive().Gold() < price) throw PurchaseException(PurchaseStatus::NotSufficientFunds);
}

void SaveItem(const ItemData& item) {
    App::Archive().AppendPurchaseItem(item, PurchaseSource::Buy);
}

void BuyGoods(int goodsId) {
    if (App::Archive().IsPurchased(goodsId)) throw PurchaseException(PurchaseStatus::AlreadyPurchase);
    const GoodsData* goods = App::Data().LoadGoods(goodsId);
    const ItemData* item = goods ? DataExtension::GetItem(*goods) : nullptr;
    Tool::Checker::NotNull(item, "商品ID未对应游戏物品.");
    if (!item->IsOwnable()) throw PurchaseException(PurchaseStatus::Failed);
    RequireGold(goods->Price);

    // The item comes first: if other goods have sold it already, this throws before any gold is gone.
    SaveItem(*item);
    App::Archive().AppendGold(-goods->Price);
}

void BuyChapter(int chapterId) {
    if (App::Archive().IsChapterUnlock(chapterId)) throw PurchaseException(PurchaseStatus::AlreadyPurchase);
    const ChapterData* chapter = App::Data().LoadChapter(chapterId, false);
    Tool::Checker::NotNull(chapter, "{} is no main chapter.", chapterId);
    RequireGold(chapter->UnlockGold);

    App::Archive().AppendGold(-chapter->UnlockGold);
    App::Archive().UnlockChapter(chapterId, false);
}

void BuyStrength(PurchaseManager::StrengthPack pack) {
    RequireGold(pack.price);
    App::Archive().AppendGold(-pack.price);
    App::Archive().AppendStrength(pack.strength);
}

}  // namespace

void PurchaseManager::PurchaseGoodsWithID(int goodsId, const Callback& onComplete) {
    onComplete(Transact([goodsId] { BuyGoods(goodsId); }), goodsId);
}

void PurchaseManager::PurchaseChapter(int chapterId, const Callback& onComplete) {
    onComplete(Transact([chapterId] { BuyChapter(chapterId); }), chapterId);
}

void PurchaseManager::PurchaseStrength(int state, const Callback& onComplete) {
    switch (state) {
        case kVideoPack: PurchaseStrengthByVideo(onComplete); break;
        case kSmallPack: onComplete(Transact([] { BuyStrength(kSmallOffer); }), state); break;
        case kLargePack: onComplete(Transact([] { BuyStrength(kLargeOffer); }), state); break;
    }
}

void PurchaseManager::PurchaseStrengthByVideo(const Callback& onComplete) {
    // The manager owns this, so that the reward is paid even if the screen that asked has gone.
    const Action<bool> onClosed(this, [onComplete](bool isEarned) {
        // Saved at once, as the gold packs are: a watched video must not be lost to a crash before the next save.
        if (isEarned) {
            App::Archive().AppendStrength(kVideoOffer.strength);
            App::Archive().Save();
        }
        onComplete(isEarned ? PurchaseStatus::Success : PurchaseStatus::Exception, kVideoPack);
    });
    if (!App::Ads().ShowRV(AdsManager::RewardPlace::REVIVE, onClosed, "AddStrengthPanel_BuyStrength")) {
        onComplete(PurchaseStatus::Failed, kVideoPack);
    }
}

}  // namespace Vexa
