/*
 * Builds a match either from a coin toss or from a saved partial match, and writes it back to the
 * form it can be resumed from. Both create functions store the surroundings through setVenue, then
 * let an initialize overload make the teams and after them the innings, which take the teams in
 * batting order. The toss flags must therefore be set before any innings is made. When resuming,
 * the saved progress must be in place too, because it decides whether the chase target is compared
 * with the first innings.
 */
#include "match/records/MatchStartData.h"

#include "data/models/MOXCaptainCareerStatsModel.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/FirstRun.h"
#include "services/cloud/Firebase.h"

using namespace engine;

namespace {

constexpr const char* kStartDataKey = "match_start_data";
constexpr const char* kUserBatsFirstKey = "is_user_batting_first";
constexpr const char* kFirstInningsKey = "first_innings_data";
constexpr const char* kSecondInningsKey = "second_innings_data";
constexpr const char* kUserTeamKey = "user_team";
constexpr const char* kOppositionTeamKey = "opponent_team";

bool rejectArguments() {
    engine::log("ERROR: Invalid input argument(s) passed to MatchStartData::initializeMatchStartData.\n");
    return false;
}

// Tests only that the four parts are present. Whether their contents make sense is left to the
// create functions that read them.
bool holdsTeamsAndInnings(const Dictionary* a_ptrSaved) {
    return a_ptrSaved && a_ptrSaved->dictionary(kFirstInningsKey) && a_ptrSaved->dictionary(kSecondInningsKey) &&
           a_ptrSaved->dictionary(kUserTeamKey) && a_ptrSaved->dictionary(kOppositionTeamKey);
}

} // namespace

MatchStartData* MatchStartData::create(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam,
                                       coin_toss_result a_eToss, const StadiumInfo& a_stadium,
                                       MOXHelpHUDData* a_ptrHelp, Dictionary* a_ptrScreensInfo,
                                       int a_iOversPerInnings) {
    // setVenue comes first because it rejects null teams and surroundings; when it fails,
    // initialize is not run.
    auto* match = make<MatchStartData>();
    if (match->setVenue(a_ptrUserTeam, a_ptrOppositionTeam, a_stadium, a_ptrHelp, a_ptrScreensInfo,
                        a_iOversPerInnings) &&
        match->initialize(a_ptrUserTeam, a_ptrOppositionTeam, a_eToss))
        return match;
    engine::log("FATAL ERROR: Failed to create the MatchStartData object.");
    return nullptr;
}

MatchStartData* MatchStartData::create(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam,
                                       const StadiumInfo& a_stadium, const Dictionary* a_ptrPartialMatch,
                                       MOXHelpHUDData* a_ptrHelp, Dictionary* a_ptrScreensInfo,
                                       int a_iOversPerInnings) {
    auto* match = make<MatchStartData>();
    if (match->setVenue(a_ptrUserTeam, a_ptrOppositionTeam, a_stadium, a_ptrHelp, a_ptrScreensInfo,
                        a_iOversPerInnings) &&
        match->initialize(a_ptrUserTeam, a_ptrOppositionTeam, a_ptrPartialMatch))
        return match;
    // The upload refers to the save by its file name, so it is requested before the file is set
    // aside under that name. The caller gets null and has to start a fresh match instead.
    KZ::Firebase::getInstance()->uploadCorruptedFile(std::to_string(engine::clock().seconds()),
                                                     FileName::kPartialMatchData);
    engine::log("FATAL ERROR: Failed to create the MatchStartData object. Deleting partial match data.");
    setDamagedSaveAside(FileName::kPartialMatchData);
    return nullptr;
}

// Stores nothing unless all four pointers are set. The number of overs is taken as given, without
// a range check.
bool MatchStartData::setVenue(const CTeamData* a_ptrUserTeam, const CTeamData* a_ptrOppositionTeam,
                              const StadiumInfo& a_stadium, MOXHelpHUDData* a_ptrHelp, Dictionary* a_ptrScreensInfo,
                              int a_iOversPerInnings) {
    if (!a_ptrUserTeam || !a_ptrOppositionTeam || !a_ptrHelp || !a_ptrScreensInfo) return rejectArguments();
    m_stadium = a_stadium;
    m_ptrHelp = a_ptrHelp;
    m_ptrScreensInfo = a_ptrScreensInfo;
    m_iOversPerInnings = a_iOversPerInnings;
    return true;
}

bool MatchStartData::initialize(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam, coin_toss_result a_eToss) {
    if (currentFirstRunState() == FirstRunState::TeamSelected) m_eLevelType = level_type::Tutorial;
    // A computer match leaves both the user flag and the opposition's claim open: m_bUserBatsFirst
    // is false, yet the user team bats first. getTeamBattingFirst settles this by testing
    // m_bAIMatch as well.
    m_bAIMatch = a_eToss == coin_toss_result::ComputerMatch;
    m_bUserBatsFirst = a_eToss == coin_toss_result::UserBatsFirst;
    m_ptrUserTeam = Team::create(a_ptrUserTeam);
    m_ptrOppositionTeam = Team::create(a_ptrOppositionTeam);
    if (!m_ptrUserTeam || !m_ptrOppositionTeam) {
        engine::log("FATAL ERROR : Failed to create user team and opponent team objects in MatchStartData::initialize");
        return false;
    }
    return setupInningsDataModels();
}

bool MatchStartData::initialize(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam,
                                const Dictionary* a_ptrPartialMatch) {
    if (!a_ptrPartialMatch) return rejectArguments();
    const auto progress = MatchProgress::fromDictionary(*a_ptrPartialMatch);
    const Dictionary* saved = a_ptrPartialMatch->dictionary(kStartDataKey);
    // A match still at the coin toss has no play to resume and is refused like a damaged file. The
    // test of progress stands first because the phase may only be read when there is one.
    if (!progress || progress->m_ePhase == match_phase::CoinToss || !holdsTeamsAndInnings(saved)) {
        engine::log("FATAL ERROR : Failed to parse partial match data in MatchStartData::initialize");
        return false;
    }
    // Both values must be set before setupInningsDataModels runs: it reads the phase for its
    // target check and the batting flag to pair the teams. m_bAIMatch is not in the file and keeps
    // its default, false.
    m_progress = *progress;
    m_bUserBatsFirst = saved->flag(kUserBatsFirstKey);

    m_ptrUserTeam = Team::create(a_ptrUserTeam, saved->dictionary(kUserTeamKey));
    m_ptrOppositionTeam = Team::create(a_ptrOppositionTeam, saved->dictionary(kOppositionTeamKey));
    if (!m_ptrUserTeam || !m_ptrOppositionTeam) {
        engine::log(
            "FATAL ERROR : Failed to create user team and opponent team objects from partial match data in "
            "MatchStartData::initialize");
        return false;
    }
    if (!setupInningsDataModels(saved->dictionary(kFirstInningsKey), saved->dictionary(kSecondInningsKey))) {
        engine::log(
            "FATAL ERROR : Failed to setup innings data objects from partial match data in "
            "MatchStartData::initialize");
        return false;
    }
    return true;
}

// The second innings takes the same two teams with their roles swapped. Both must exist already,
// as must the flags that order them.
bool MatchStartData::setupInningsDataModels() {
    m_ptrFirstInnings = MOXInningsData::create(getTeamBattingFirst(), getTeamBattingSecond());
    m_ptrSecondInnings = MOXInningsData::create(getTeamBattingSecond(), getTeamBattingFirst());
    return m_ptrFirstInnings && m_ptrSecondInnings;
}

bool MatchStartData::setupInningsDataModels(const Dictionary* a_ptrFirst, const Dictionary* a_ptrSecond) {
    m_ptrFirstInnings = MOXInningsData::create(getTeamBattingFirst(), getTeamBattingSecond(), a_ptrFirst);
    m_ptrSecondInnings = MOXInningsData::create(getTeamBattingSecond(), getTeamBattingFirst(), a_ptrSecond);
    if (!m_ptrFirstInnings || !m_ptrSecondInnings) return false;
    // Relies on match_phase being declared in playing order, so that SecondInnings and what
    // follows it compare as greater or equal.
    const bool chaseHasBegun = m_progress.m_ePhase >= match_phase::SecondInnings;
    // Once the chase has begun, the two innings must agree: after a first innings of 120 the
    // target has to be 121, since 121 - 1 == 120. A saved target of 125 makes the resume fail.
    // Before the chase, the target is not looked at.
    return !chaseHasBegun || m_ptrSecondInnings->getTargetScore() - 1 == m_ptrFirstInnings->getInningsScore();
}

// Teams are stored by side but innings by order of play, so the batting flag is needed to put them
// together again. The teams and innings are used without a null test, which holds for a match that
// a create function has returned.
Dictionary* MatchStartData::toDictionary() const {
    Dictionary* saved = Dictionary::create();
    SavedFields::setFlag(saved, kUserBatsFirstKey, m_bUserBatsFirst);
    saved->set(kFirstInningsKey, m_ptrFirstInnings->toDictionary());
    saved->set(kSecondInningsKey, m_ptrSecondInnings->toDictionary());
    saved->set(kUserTeamKey, m_ptrUserTeam->toDictionary());
    saved->set(kOppositionTeamKey, m_ptrOppositionTeam->toDictionary());
    return saved;
}

// The progress fields lie at the top level and the match itself one level below, which is where
// the resuming initialize looks for them.
Dictionary* MatchStartData::toPartialMatchDictionary() const {
    Dictionary* saved = m_progress.toDictionary();
    saved->set(kStartDataKey, toDictionary());
    return saved;
}

// In a user match the toss decides; in a computer match the user team goes first whatever the flag
// says. getTeamBattingSecond must keep the same condition, or one team could fill both roles.
Team* MatchStartData::getTeamBattingFirst() const {
    return m_bAIMatch || m_bUserBatsFirst ? m_ptrUserTeam : m_ptrOppositionTeam;
}

Team* MatchStartData::getTeamBattingSecond() const {
    return m_bAIMatch || m_bUserBatsFirst ? m_ptrOppositionTeam : m_ptrUserTeam;
}

void MatchStartData::setCaptainCareerStatsModel(MOXCaptainCareerStatsModel* a_ptrModel) {
    m_ptrCaptainCareerStats = a_ptrModel;
}
