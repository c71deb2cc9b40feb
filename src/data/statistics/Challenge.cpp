/*
 * Judges a challenge against one attempt and folds the outcome into the player's entry for it.
 * CheckSucess picks the test by type, and both the award and LevelChallenge::Update rest on its
 * answer. A result must hold its Statistics before it is judged, as the pointer is followed
 * without a check.
 */
#include "data/statistics/Challenge.h"

#include <algorithm>

#include "data/format/Serializer.h"
#include "data/statistics/BigLevelStatistics.h"
#include "engine/core/Enum.h"

namespace Vexa::Data {

std::string ChallengeData::GetIconName() const {
    return std::string(engine::EnumName(Type));
}

// The fraction is cut off, so 99.9 pays 99.
int ChallengeData::GetAwardMoney() const {
    return AwardType == ChallengeAwardType::Gold ? static_cast<int>(AwardValue) : 0;
}

bool ChallengeResult::CheckSucess() const {
    switch (Info.Type) {
        case ChallengeType::KillAllEnemy: return Statistics->CheckKillAllEnemy();
        case ChallengeType::PassInDueTime: return Statistics->CheckPassInDueTime(Info.Value);
        case ChallengeType::PassKeepAlive: return Statistics->CheckPassKeepAlive();
    }
    // Reached only by a Type outside the enum, which then counts as not met.
    return false;
}

int ChallengeResult::GetAwardMoney() const {
    return CheckSucess() ? Info.GetAwardMoney() : 0;
}

LevelChallenge LevelChallenge::Update(const ChallengeResult& result) {
    // Copied before anything changes, so that the caller can compare old and new.
    const LevelChallenge before = *this;
    ID = result.Info.ID;
    const bool isMet = result.CheckSucess();
    // A challenge once met stays met: a later failure changes neither Success nor Value.
    if (Success && !isMet) return before;

    Success = isMet;
    const BigLevelStatistics& attempt = *result.Statistics;
    switch (result.Info.Type) {
        // With 12 stored, an attempt with 15 kills stores 15 and one with 9 keeps 12.
        case ChallengeType::KillAllEnemy: Value = std::max(Value, static_cast<float>(attempt.KillEnemyCnt())); break;
        case ChallengeType::PassInDueTime: Value = std::min(Value, attempt.PlayTime()); break;
        case ChallengeType::PassKeepAlive: Value = std::min(Value, static_cast<float>(attempt.PlayerDieCnt())); break;
    }
    return before;
}

// The first entry wins if ids repeat. The pointer leads into the vector, so it must not be kept
// once entries are added or removed.
LevelChallenge* LevelChallengeData::Find(int id) {
    if (!Challenges) return nullptr;
    const auto entry = std::ranges::find(*Challenges, id, &LevelChallenge::ID);
    return entry == Challenges->end() ? nullptr : &*entry;
}

std::string LevelChallengeData::ToString() const {
    return "[LevelChallengeData]" + Serializer::ToJson(*this);
}

}  // namespace Vexa::Data
