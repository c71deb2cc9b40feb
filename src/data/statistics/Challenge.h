// The challenges of a big level. No table defines any at present, but archives carry whatever results they hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vexa::Data {

struct BigLevelStatistics;

enum class ChallengeType { KillAllEnemy, PassInDueTime, PassKeepAlive };
enum class ChallengeAwardType { Gold };

// What a challenge asks, and what it pays.
struct ChallengeData {
    std::string GetIconName() const;
    int GetAwardMoney() const;

    int ID = 0;
    ChallengeType Type = ChallengeType::KillAllEnemy;
    float Value = 0.0f;  // the time limit, in seconds
    ChallengeAwardType AwardType = ChallengeAwardType::Gold;
    float AwardValue = 0.0f;
    std::string DisplayName;
};

// A challenge judged against one attempt.
struct ChallengeResult {
    bool CheckSucess() const;
    // Nothing when it was not met.
    int GetAwardMoney() const;

    std::shared_ptr<const BigLevelStatistics> Statistics;
    ChallengeData Info;
};

// The player's best at one challenge.
struct LevelChallenge {
    // Takes in a new result, and answers what the entry was before.
    LevelChallenge Update(const ChallengeResult& result);

    int ID = 0;
    bool Success = false;
    float Value = 0.0f;  // the most kills, the shortest time or the fewest deaths
};

// The player's best at the challenges of one big level.
struct LevelChallengeData {
    // Null when it holds no such challenge.
    LevelChallenge* Find(int id);
    std::string ToString() const;

    int BigLevelID = 0;
    std::optional<std::vector<LevelChallenge>> Challenges;
    float BestPassTime = 0.0f;
    bool Passed = false;
};

}  // namespace Vexa::Data
