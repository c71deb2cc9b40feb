#pragma once

#include <string>

namespace Vexa::Data {

// What happened in one level during one attempt at its big level. The battle writes it.
struct LevelStatistics {
    // Forgets everything but which level it is.
    void Reset();
    std::string ToString() const;

    int ChapterID = 0;
    int LevelID = 0;
    int EnemyKillCnt = 0;
    int EnemyMaxCnt = 0;
    int MoneyCnt = 0;         // gold picked up
    int PickMoneyCnt = 0;     // in how many pick-ups
    int OperationCnt = 0;     // steering inputs
    float PlayTime = 0.0f;    // real seconds
    float BulletTime = 0.0f;  // real seconds of those in bullet time
    int PlayerDieCnt = 0;
    bool IsFirstPlay = false;  // never reached before
    bool IsFirstPass = false;  // never passed before this play
    int PlayCnt = 0;
    bool IsSuccess = false;  // its last play was won
};

}  // namespace Vexa::Data
