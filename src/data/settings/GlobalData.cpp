/*
 * Binds the designers' settings to their fields, checks the lottery chances on load, and answers
 * prices, rewards and file paths. The static getters for settings read one shared asset through
 * Instance(), so the first of them to run may have to load it. Revives draw on two sources: the
 * list in the asset sets how many there are, while the archive sets the price.
 */
#include "data/settings/GlobalData.h"

#include "data/archive/ArchiveManager.h"
#include "data/settings/SettingsAsset.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/App.h"
#include "framework/combat/DamageType.h"
#include "framework/tools/PathUtils.h"

using namespace engine;
using Vexa::Data::DamageType;
using Vexa::Tool::PathUtils::LeftFormat;

namespace {

// Answered for a revive number outside the allowance, where 0 would make the revive free.
constexpr int kProhibitivePrice = 9999;

}  // namespace

void GlobalData::Describe(Fields<GlobalData>& fields) {
    fields.Add("_dailyWatchAdsLotteryCnt", &GlobalData::_dailyWatchAdsLotteryCnt)
        .Add("_dailyReviveCoin", &GlobalData::_dailyReviveCoin)
        .Add("_dailyStrength", &GlobalData::_dailyStrength)
        .Add("_watchAdsReviveCnt", &GlobalData::_watchAdsReviveCnt)
        .Add("_revShieldTime", &GlobalData::_revShieldTime)
        .Add("_reviveCntAndGold", &GlobalData::_reviveCntAndGold)
        .Add("_watchAdsAwardCntAndGold", &GlobalData::_watchAdsAwardCntAndGold)
        .Add("_lotteryPrice", &GlobalData::_lotteryPrice)
        .Add("_lotteryBallPercent", &GlobalData::_lotteryBallPercent)
        .Add("_lotteryBallMinPercent", &GlobalData::_lotteryBallMinPercent)
        .Add("_lotteryBallMaxPercent", &GlobalData::_lotteryBallMaxPercent)
        .Add("_lotteryDeltaPercent", &GlobalData::_lotteryDeltaPercent)
        .Add("_lotteryDeltaCurve", &GlobalData::_lotteryDeltaCurve)
        .Add("_lotteryTrailPercent", &GlobalData::_lotteryTrailPercent)
        .Add("_cannonHurtType", &GlobalData::_cannonHurtType);
}

// Both ends are allowed, so 0 and 1 pass and 1.2 throws. The curve is not checked here.
void GlobalData::OnLoaded() {
    for (const float chance : {_lotteryBallPercent, _lotteryBallMinPercent, _lotteryBallMaxPercent,
                               _lotteryDeltaPercent, _lotteryTrailPercent}) {
        if (chance < 0.0f || chance > 1.0f) throw std::invalid_argument("a lottery chance lies between 0 and 1");
    }
}

const GlobalData& GlobalData::Instance() {
    return SettingsAsset<GlobalData>("AssetBundle/GlobalData");
}

std::string GlobalData::DataDir() {
    return LeftFormat("{0}/Data/", Platform::Current().Info().dataFolder);
}

std::string GlobalData::DataPAPath() {
    return LeftFormat("{0}/PlayerArchive.bin", DataDir());
}

std::string GlobalData::ResDir() {
    return "Data/";
}

std::string GlobalData::ResGDPath() {
    return LeftFormat("{0}GameData", ResDir());
}

// With three entries in the list, 1 to 3 get the archive's price, while 0 and 4 are logged and get
// kProhibitivePrice. An empty list allows no revive.
int GlobalData::GetReviveGold(int cnt) {
    if (cnt >= 1 && cnt <= UseGoldReviveCnt()) return Vexa::App::Archive().archive_game_revivemoney();
    Log::Error("复活次数不在有效值内 [1~{1}] = {0}", cnt, UseGoldReviveCnt());
    return kProhibitivePrice;
}

int GlobalData::GetWatchAdsAwardGold(int cnt) {
    // The range check must come before the lookup, as operator[] has none. With {50, 80}, cnt 2
    // reads index 1 and pays 80.
    if (cnt >= 1 && cnt <= UseWatchAdsAwardCnt()) return Instance()._watchAdsAwardCntAndGold[cnt - 1];
    Log::Error("广告次数不在有效值内 [1~{1}] = {0}", cnt, UseWatchAdsAwardCnt());
    return 0;
}

// Flips every bit of the hurt mask: 5 becomes -6, in which only bits 0 and 2 are clear.
DamageType GlobalData::cannonImmunityType() {
    return static_cast<DamageType>(~static_cast<int>(cannonHurtType()));
}
