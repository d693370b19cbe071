/*
 * Keeps a player's identity, looks, skills and season figures, and converts them to and from a
 * dictionary. One field binding serves both directions, so reading and writing use the same keys.
 * The setters compare first and return false when nothing would change; those that store a new
 * value mostly announce it with an event, so that listeners can refresh. Season figures are a
 * separate object that may be absent.
 */
#include "data/records/CPlayerData.h"

#include <algorithm>

#include "data/goals/GoalIds.h"
#include "data/records/CTeamData.h"
#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

constexpr const char* kSeasonStatsKey = "divisionStats";

bool isHand(const std::string& a_strHand) {
    return a_strHand == "right" || a_strHand == "left";
}

bool startsCharacter(char a_cByte) {
    // In UTF-8 the bytes after the first of a character have the top bits 10. The letter É is 0xC3
    // 0x89: 0x89 masked with 0xC0 gives 0x80, so it continues a character, while 0xC3 gives 0xC0
    // and starts one.
    return (static_cast<unsigned char>(a_cByte) & 0xC0) != 0x80;
}

/// The whole of the first UTF-8 character of a name that is not empty.
std::string initialOf(const std::string& a_strName) {
    // The search begins at the second byte, which is why the name must not be empty. For "Émile"
    // it stops at the m and returns both bytes of the É.
    return {a_strName.begin(), std::find_if(a_strName.begin() + 1, a_strName.end(), startsCharacter)};
}

} // namespace

// A template, so that it can bind a changeable player for reading and a const one for writing. A
// field added here is both loaded and saved; renaming a key loses touch with records saved under
// the old one.
void CPlayerData::bindFields(auto& a_self, auto& a_fields) {
    // Links the player to his team by id, while the two fields after it repeat the team's name and
    // nickname. All are overwritten together by setupTeamSpecificPlayerAtrributes().
    a_fields.field("id", a_self.m_strPlayerID);
    a_fields.field("team_id", a_self.m_strTeamID);
    a_fields.field("team_name", a_self.m_strTeamName);
    a_fields.field("team_nick", a_self.m_strTeamNick);
    a_fields.field("name", a_self.m_strPlayerName);
    a_fields.field("firstname", a_self.m_strFirstName);
    a_fields.field("lastname", a_self.m_strLastName);
    a_fields.field("batHand", a_self.m_strBatHand);
    a_fields.field("bowlHand", a_self.m_strBowlHand);
    a_fields.field("bowlStyle", a_self.m_strBowlStyle);
    a_fields.field("captain", a_self.m_bCaptain);
    a_fields.field("hair", a_self.m_strHair);
    a_fields.field("skin", a_self.m_strSkin);
    a_fields.field("eyeBrows", a_self.m_strEyebrows);
    a_fields.field("facialHair", a_self.m_strFacialHair);
    a_fields.field("moustache", a_self.m_strMoustache);
    a_fields.field("beard", a_self.m_strBeard);
    a_fields.field("batOrder", a_self.m_iBatOrder);
    a_fields.field("bat", a_self.m_iBatId);
    a_fields.field("shoes", a_self.m_iShoesId);
    a_fields.field("gloves", a_self.m_iGlovesId);
    // The batting skill of a flair player is held above the rest.
    a_fields.field("skillBat", a_self.m_iBattingSkill, {1, kFlairSkill});
    a_fields.field("skillBowl", a_self.m_iBowlingSkill, {1, kMaxSkill});
    // 0 is a fielder's own default.
    a_fields.field("skillField", a_self.m_iFieldingSkill, {0, kMaxSkill});
    a_fields.field("skillBatModifier", a_self.m_iBattingSkillModifier);
    a_fields.field("avatarHair", a_self.m_iAvatarHair);
    a_fields.field("avatarNose", a_self.m_iAvatarNose);
    a_fields.field("avatarEyes", a_self.m_iAvatarEyes);
    a_fields.field("avatarEyeBrows", a_self.m_iAvatarEyebrows);
    a_fields.field("avatarBeard", a_self.m_iAvatarBeard);
    a_fields.field("avatarStubble", a_self.m_iAvatarStubble);
    a_fields.field("avatarMoustache", a_self.m_iAvatarMoustache);
    a_fields.field("avatarAccessory", a_self.m_iAvatarAccessory);
    a_fields.field("is_all_star", a_self.m_bAllStar);
}

CPlayerData* CPlayerData::create(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to CPlayerData::create.\n");
        return nullptr;
    }
    auto* player = make<CPlayerData>();
    // Derived records call initialize() too, and then bind their own fields on top.
    player->initialize(*a_ptrInfo);
    return player;
}

void CPlayerData::initialize(const Dictionary& a_info) {
    const FieldReader reader(&a_info);
    bindFields(*this, reader);
    // A record without season figures is valid and leaves the player with none. toDictionary()
    // mirrors this by leaving the key out.
    if (const Dictionary* season = reader.dictionary(kSeasonStatsKey))
        m_ptrSeasonStats = SeasonStatsModel::create(season);
}

Dictionary* CPlayerData::toDictionary() const {
    FieldWriter writer;
    bindFields(*this, writer);
    if (m_ptrSeasonStats) writer.field(kSeasonStatsKey, m_ptrSeasonStats->toDictionary());
    return writer.dictionary();
}

std::string CPlayerData::getFullPlayerNameUptoSize(int a_iMaxLength) const {
    const std::string fullName = getFullName();
    // Counts characters rather than bytes, so accented letters do not shorten the allowance:
    // "Émile" counts as 5 although it takes 6 bytes. A name of exactly the maximum length is still
    // shown in full; beyond it the short name is returned, without a length check of its own.
    return std::ranges::count_if(fullName, startsCharacter) > a_iMaxLength ? m_strPlayerName : fullName;
}

bool CPlayerData::setCaptainName(const std::string& a_strFirst, const std::string& a_strLast) {
    if (a_strFirst == m_strFirstName && a_strLast == m_strLastName) return false;
    m_strFirstName = a_strFirst;
    m_strLastName = a_strLast;
    // With one part empty, joining the two simply gives the other part, and no stray dot appears.
    // This branch also protects initialOf() from an empty first name. With both parts present,
    // "Émile" and "Roy" give the initial É, a dot and the last name.
    if (m_strFirstName.empty() || m_strLastName.empty())
        m_strPlayerName = formatStringToCapitalFirstAlpha(m_strFirstName + m_strLastName);
    else
        m_strPlayerName = initialOf(m_strFirstName) + "." + formatStringToCapitalFirstAlpha(m_strLastName);
    events().dispatch(EventName::kPlayerAvatarNameUpdated);
    return true;
}

bool CPlayerData::setupTeamSpecificPlayerAtrributes(const CTeamData* a_ptrTeam) {
    if (!a_ptrTeam) {
        engine::log("ERROR: Invalid input argument passed to CPlayerData::setupTeamSpecificPlayerAtrributes");
        return false;
    }
    m_strTeamID = a_ptrTeam->getTeamId();
    m_strTeamName = a_ptrTeam->getFullName();
    m_strTeamNick = a_ptrTeam->getNickName();
    // bindFields() does not include the kit, so it is lost on saving and has to be set from the
    // team again after loading.
    m_kit = a_ptrTeam->getKit();
    return true;
}

bool CPlayerData::setBatHand(const std::string& a_strHand) {
    if (a_strHand == m_strBatHand) return false;
    // An unknown hand is ignored: the old value stays and no event goes out. The result is still
    // true, because false means only that the given hand is the current one.
    if (isHand(a_strHand)) {
        m_strBatHand = a_strHand;
        events().dispatch(EventName::kPlayerBatHandUpdated);
    }
    return true;
}

bool CPlayerData::setBowlHand(const std::string& a_strHand) {
    if (a_strHand == m_strBowlHand) return false;
    // Unlike a change of batting hand, this one sends no event.
    if (isHand(a_strHand)) m_strBowlHand = a_strHand;
    return true;
}

bool CPlayerData::setBowlStyle(const std::string& a_strStyle) {
    if (a_strStyle == m_strBowlStyle) return false;
    // Only a listed style is stored, and only then are the listeners and the goal told. As with
    // the hands, true does not prove that the value was taken.
    if (std::ranges::find(kBowlStyles, a_strStyle) != kBowlStyles.end()) {
        m_strBowlStyle = a_strStyle;
        events().dispatch(EventName::kPlayerBowlStyleUpdated);
        dispatchGoalEvents(GoalId::kBowlingStyleChanged, EventName::kOwnerGoal);
    }
    return true;
}

std::string CPlayerData::getBowlerAnimationName() const {
    std::string name = m_strBowlStyle;
    // Erasing pulls the rest of the text forward to the same position, so the search resumes there
    // and not after it. For example, "spin_T20" becomes "spin", and a style with neither suffix
    // comes back unchanged.
    for (const std::string_view suffix : {"_T20", "_TEST"})
        for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
            name.erase(at, suffix.size());
    return name;
}

int CPlayerData::getSkill(PlayerSkillType a_eSkill) const {
    switch (a_eSkill) {
        case PlayerSkillType::Batting: return m_iBattingSkill;
        case PlayerSkillType::Bowling: return m_iBowlingSkill;
        case PlayerSkillType::Fielding: return m_iFieldingSkill;
    }
    // Reached only by a value outside the enumeration; without it the function would end without a
    // result.
    return 0;
}

bool CPlayerData::setSkill(PlayerSkillType a_eSkill, int a_iLevel) {
    switch (a_eSkill) {
        case PlayerSkillType::Batting: return setBattingSkill(a_iLevel);
        case PlayerSkillType::Bowling: return setBowlingSkill(a_iLevel);
        case PlayerSkillType::Fielding: return setFieldingSkill(a_iLevel);
    }
    return false;
}

bool CPlayerData::changeSkill(int& a_iSkill, int a_iLevel) {
    if (a_iLevel == a_iSkill) return false;
    // The reference is the skill field itself, so one routine serves every skill passed to it. A
    // level above kMaxSkill is stored as kMaxSkill and a negative one as 0.
    a_iSkill = std::clamp(a_iLevel, 0, kMaxSkill);
    // The player goes along with the event, so a listener can tell whose skill has changed.
    events().dispatch(EventName::kPlayerSkillsUpdated, this);
    return true;
}

bool CPlayerData::changeFeature(int& a_iPart, int a_iIndex) {
    // The exchange stores the new index and returns the old one, so one expression both writes and
    // compares. When they are equal, the write changes nothing and no event is sent.
    if (std::exchange(a_iPart, a_iIndex) == a_iIndex) return false;
    events().dispatch(EventName::kPlayerAvatarFeatureUpdated);
    return true;
}

bool CPlayerData::changeFeature(std::string& a_strPart, const std::string& a_strColour) {
    if (a_strColour == a_strPart) return false;
    a_strPart = a_strColour;
    events().dispatch(EventName::kPlayerAvatarFeatureUpdated);
    return true;
}

bool CPlayerData::setupSeasonStatsObject(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                         const std::string& a_strTeamName) {
    // Checked before anything is replaced, so an empty id leaves the present season figures in
    // place.
    if (a_strDivisionId.empty()) {
        engine::log("ERROR: Invalid input argument passed to CPlayerData::setupSeasonStatsObject.");
        return false;
    }
    // Replaces the whole object, so figures from an earlier season do not carry over. Save or read
    // them before calling this.
    m_ptrSeasonStats = SeasonStatsModel::create(a_strDivisionId, a_strDivisionLogo, a_strTeamName);
    return true;
}
