#pragma once

#include <string>
#include <utility>
#include <vector>

enum class GoalsEventType { Achieved, Collected, Failed, Dismissed };

enum class RewardedVideoEventType {
    DoubleDollarsAvailable,
    DoubleDollarsDoubled,
    SpinWheelAvailable,
    SpinWheelRespin,
    CoinTossAvailable,
    CoinTossAgain,
};

enum class EventSocialType { Facebook, Twitter };

enum class e_SpeciBatCheckResult { Found, NotFound, Removed };

/// The keys and texts of a plain event, in the order they are sent.
using EventTexts = std::vector<std::pair<std::string, std::string>>;

/// Where the player is in the career. The numbers are -1 and the division empty without a user record.
struct EventContext {
    int season = -1;
    std::string division;
    int matchNumber = -1;
};

/// The club's means and strength, as the season and match events report them.
struct ClubSnapshot {
    int dollars = 0;
    int tokens = 0;
    int battingSkill = 0;
    int bowlingSkill = 0;
    int fieldingSkill = 0;
    int battingCoach = 0;
    int bowlingCoach = 0;
    int fieldingCoach = 0;
    int agent = 0;
    int starPlayers = 0;
    int captainBattingSkill = 0;
    int captainBowlingSkill = 0;
    int captainFieldingSkill = 0;
};

/// How one of the player's matches went.
struct MatchReport {
    std::string oppositionTeam;
    std::string match;  ///< The match number.
    std::string result; ///< "won" or "lost".
    int battingSixes = 0;
    int battingCenturies = 0;
    int battingPlayOvers = 0;
    int battingFastTrackOvers = 0;
    int battingCompletedOvers = 0;
    int bowlingAutoPlayOvers = 0;
    int bowlingFastTrackOvers = 0;
    int bowlingCompletedOvers = 0;
};

/// One over, before the hitting tables had their say.
struct RawRunReport {
    std::string season;
    std::string division;
    std::string bowlerType;
    int rawRuns = 0;
    int rawWickets = 0;
    std::string whosBatting;
    int matchNumber = 0;
    int overNumber = 0;
    int numSixes = 0;
    int numFours = 0;
    std::string itemId;
    std::string typeId;
    std::string userUid;
};
