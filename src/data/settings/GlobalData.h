#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"

namespace Vexa::Data {
enum class DamageType;
}

// The prices and daily allowances that designers set in content/assets/AssetBundle/GlobalData.yaml, and where the
// game's files lie.
class GlobalData : public engine::Asset {
public:
    static void Describe(engine::Fields<GlobalData>& fields);
    static const GlobalData& Instance();

    // The archive's folder, ending in a slash, and its file.
    static std::string DataDir();
    static std::string DataPAPath();
    // The content folder of the game data file, and the file.
    static std::string ResDir();
    static std::string ResGDPath();

    // Gold revives allowed in one life, and the price of each, counting from 1.
    static int UseGoldReviveCnt() { return static_cast<int>(Instance()._reviveCntAndGold.size()); }
    static int GetReviveGold(int cnt);
    // Seconds of the shield after a revive.
    static float RevShieldTime() { return Instance()._revShieldTime; }

    // Videos that pay gold in one day, and what each pays, counting from 1.
    static int UseWatchAdsAwardCnt() { return static_cast<int>(Instance()._watchAdsAwardCntAndGold.size()); }
    static int GetWatchAdsAwardGold(int cnt);

    static int DailyWatchAdsLotteryCnt() { return Instance()._dailyWatchAdsLotteryCnt; }
    static int DailyReviveCoin() { return Instance()._dailyReviveCoin; }
    static int DailyStrength() { return Instance()._dailyStrength; }

    static int LotteryPrice() { return Instance()._lotteryPrice; }
    static float LotteryBallPercent() { return Instance()._lotteryBallPercent; }
    static float LotteryBallMinPercent() { return Instance()._lotteryBallMinPercent; }
    static float LotteryBallMaxPercent() { return Instance()._lotteryBallMaxPercent; }
    static float LotteryDeltaPercent() { return Instance()._lotteryDeltaPercent; }
    static const engine::Curve& LotteryDeltaCurve() { return Instance()._lotteryDeltaCurve; }
    static float LotteryTrailPercent() { return Instance()._lotteryTrailPercent; }

    // What hurts the ball while it rides a cannon, and what does not.
    static Vexa::Data::DamageType cannonHurtType() { return Instance()._cannonHurtType; }
    static Vexa::Data::DamageType cannonImmunityType();

private:
    void OnLoaded() override;

    int _dailyWatchAdsLotteryCnt = 3;
    int _dailyReviveCoin = 5;
    int _dailyStrength = 5;
    int _watchAdsReviveCnt = 1;
    float _revShieldTime = 0.5f;
    std::vector<int> _reviveCntAndGold;  // only its length counts: every revive costs the archive's tunable price
    std::vector<int> _watchAdsAwardCntAndGold;
    int _lotteryPrice = 200;
    float _lotteryBallPercent = 0.0f;
    float _lotteryBallMinPercent = 0.0f;
    float _lotteryBallMaxPercent = 0.0f;
    float _lotteryDeltaPercent = 0.0f;
    engine::Curve _lotteryDeltaCurve;
    float _lotteryTrailPercent = 0.0f;
    Vexa::Data::DamageType _cannonHurtType{};
};
