// The whole game, played by the stick and the screens alone.
#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "drive/pilot/Battles.h"
#include "support/GameTest.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr int kMainChapters = 4;
constexpr int kBalls = 16;

class CampaignTest : public GameTest {
protected:
    // With its strength back.
    void ComeBackTomorrow() {
        // The clock has to move before the relaunch, so that the game boots into the new day.
        platform->SetLocalTicks(platform->LocalTicks() + 24 * 60 * 60 * kTicksPerSecond);
        Relaunch();
        BootToMenu();
        Play("until panel StartPanel \n tap TapToStart \n wait 3");
    }

    // Taps `path` once it can be, and meanwhile says no to whatever is offered.
    void TapPastOffers(const std::string& path) {
        // The refusals come first in each round, since an offer may lie over the button that is
        // wanted.
        Finger().WaitUntil(path, [&] {
            for (const char* refusal : {"SettlementPanel/Close", "ScorePanel/Decline", "InterstitialAd/Close"})
                Finger().TryTap(refusal);
            return Finger().TryTap(path);
        });
    }

    void Unlock(int chapter) {
        // Turns the menu's pages until one shows an unlock button that can be tapped; the price
        // comes from gold earned in earlier chapters.
        Finger().WaitUntil("the next chapter's price", [&] {
            if (Finger().TryTap("HomePage/Unlock")) return true;
            Play("tap HomePage/Next \n wait 1");
            return false;
        });
        ASSERT_TRUE(App::Archive().IsChapterUnlock(chapter));
    }

    void WinBigLevel(int chapter, int bigLevel) {
        for (const auto& level : App::Data().LoadChapterLevels(chapter, bigLevel)) {
            // The scene that was won must be the next one in the chapter's data, so this checks
            // the order of the levels as well.
            EXPECT_EQ(drive::WinLevel(Finger()).scene, level.LevelName);
            ++levelsWon;
        }
        EXPECT_TRUE(App::Archive().IsBigLevelComplete(chapter, bigLevel));
    }

    void WinChapter(int chapter) {
        const int bigLevels = static_cast<int>(App::Data().LoadChapterBigLevel(chapter)->size());
        for (int bigLevel = 1; bigLevel <= bigLevels; ++bigLevel) {
            WinBigLevel(chapter, bigLevel);
            TapPastOffers("SettlementPanel/Next");
        }
        // The last tap on Next leads out of the chapter, and an advertisement may still stand
        // before the menu.
        Finger().WaitUntil("the menu", [&] {
            Finger().TryTap("InterstitialAd/Close");
            return Scene::Name() == "MainUI_Design 1";
        });
    }

    int levelsWon = 0;
};

TEST_F(CampaignTest, ANewPlayerWinsEveryLevelAndPaysForEachChapterWithWhatTheLastOneEarned) {
    for (int chapter = 1; chapter <= kMainChapters; ++chapter) {
        ComeBackTomorrow();
        if (chapter > 1) Unlock(chapter);
        TapPastOffers("HomePage/Play");
        WinChapter(chapter);
    }
    for (const int activity : {1001, 1002, 1003, 1004}) {
        ComeBackTomorrow();
        // The activities are entered directly at their first big level, and WinChapter plays on
        // from there.
        drive::StartBigLevel(Finger(), activity, 1);
        WinChapter(activity);
    }
    // The counter runs on through four chapters and four activities, so a level left out or played
    // twice changes the sum.
    EXPECT_EQ(levelsWon, 55);
    EXPECT_GT(App::Archive().Gold(), 0);
}

class EveryBall : public CampaignTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBall, ClearsABigLevel) {
    const int ball = GetParam();
    // The remainders by 4 and 3 repeat together only after 12 balls, so the 16 balls reach all 12
    // pairs; ball 5, for example, plays chapter 2 and big level 3.
    const int chapter = 1 + ball % kMainChapters;
    const int bigLevel = 1 + ball % 3;
    drive::StartBigLevel(Finger(), chapter, bigLevel, ball);
    WinBigLevel(chapter, bigLevel);
    // The swarm reports each of its shots at error level.
    while (TakeError("击杀敌人,分裂子弹.")) continue;
}

INSTANTIATE_TEST_SUITE_P(, EveryBall, testing::Range(1, kBalls + 1));

}  // namespace
