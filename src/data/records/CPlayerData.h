#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/Lists.h"
#include "data/records/PlayerSkillType.h"
#include "data/records/SeasonStatsModel.h"
#include "data/records/TeamKit.h"
#include "engine/Engine.h"

/// One cricketer of the league: who he is, how he looks and plays, and his figures for the running season.
///
/// The setters that return a bool say whether the value differed from the stored one, and announce the change.
class CPlayerData : public engine::Object {
public:
    static constexpr int kMaxSkill = 10;
    static constexpr std::array<std::string_view, 6> kBowlStyles{"Fast_T20", "FastSwing_T20", "Medium_T20",
                                                                 "Slow_T20", "WristSpin_T20", "FingerSpin_T20"};

    /// Missing keys take their defaults; only a null dictionary gives null.
    static CPlayerData* create(const engine::Dictionary* a_ptrInfo);
    /// Not virtual: in a squad a star is saved as a plain player, since his market state belongs to the market's file.
    engine::Dictionary* toDictionary() const;

    const std::string& getPlayerID() const { return m_strPlayerID; }
    const std::string& getFirstName() const { return m_strFirstName; }
    const std::string& getLastName() const { return m_strLastName; }
    const std::string& getPlayerName() const { return m_strPlayerName; }
    /// First and last name, or the short name when they would be longer than `a_iMaxLength`.
    std::string getFullPlayerNameUptoSize(int a_iMaxLength) const;
    std::string getFullName() const { return m_strFirstName + " " + m_strLastName; }
    bool setCaptainName(const std::string& a_strFirst, const std::string& a_strLast);
    bool getIsAllStarPlayer() const { return m_bAllStar; }
    bool isCaptain() const { return m_bCaptain; }
    void setPlayerAsTeamCaptain() { m_bCaptain = true; }

    /// Takes the team's id, names and kit.
    bool setupTeamSpecificPlayerAtrributes(const CTeamData* a_ptrTeam);
    const std::string& getTeamID() const { return m_strTeamID; }
    const std::string& getTeamName() const { return m_strTeamName; }
    const std::string& getTeamNick() const { return m_strTeamNick; }
    const std::string& getCap() const { return m_kit.cap; }
    const std::string& getTorso() const { return m_kit.torso; }
    const std::string& getSleeves() const { return m_kit.sleeves; }
    const std::string& getTorsoTop() const { return m_kit.torsoTop; }
    const std::string& getTorsoSide() const { return m_kit.torsoSide; }
    const std::string& getPads() const { return m_kit.pads; }
    const std::string& getPants() const { return m_kit.pants; }
    const std::string& getPantsSide() const { return m_kit.pantsSide; }

    /// Hands are "right" or "left", the style is one of `kBowlStyles`; the setters ignore anything else.
    const std::string& getBatHand() const { return m_strBatHand; }
    const std::string& getBowlHand() const { return m_strBowlHand; }
    const std::string& getBowlStyle() const { return m_strBowlStyle; }
    bool setBatHand(const std::string& a_strHand);
    bool setBowlHand(const std::string& a_strHand);
    bool setBowlStyle(const std::string& a_strStyle);
    /// The bowling style without its format suffix, such as "FastSwing".
    std::string getBowlerAnimationName() const;

    /// Counted from 1; 0 until he has a place in a squad.
    int getBatOrder() const { return m_iBatOrder; }
    void setBatOrder(int a_iOrder) { m_iBatOrder = a_iOrder; }
    int getBatId() const { return m_iBatId; }
    void setBatId(int a_iBatId) { m_iBatId = a_iBatId; }
    int getShoesId() const { return m_iShoesId; }
    int getGlovesId() const { return m_iGlovesId; }

    int getBattingSkill() const { return m_iBattingSkill; }
    int getBowlingSkill() const { return m_iBowlingSkill; }
    int getFieldingSkill() const { return m_iFieldingSkill; }
    bool setBattingSkill(int a_iLevel) { return changeSkill(m_iBattingSkill, a_iLevel); }
    bool setBowlingSkill(int a_iLevel) { return changeSkill(m_iBowlingSkill, a_iLevel); }
    bool setFieldingSkill(int a_iLevel) { return changeSkill(m_iFieldingSkill, a_iLevel); }
    int getSkill(PlayerSkillType a_eSkill) const;
    bool setSkill(PlayerSkillType a_eSkill, int a_iLevel);
    /// The bonus of a special bat.
    int getBattingSkillModifier() const { return m_iBattingSkillModifier; }
    void setBattingSkillModifier(int a_iBonus) { m_iBattingSkillModifier = a_iBonus; }
    bool hasFlair() const { return m_iBattingSkill >= kFlairSkill; }

    const std::string& getPlayerSkin() const { return m_strSkin; }
    const std::string& getPlayerHair() const { return m_strHair; }
    const std::string& getPlayerEyebrows() const { return m_strEyebrows; }
    const std::string& getPlayerFacialHair() const { return m_strFacialHair; }
    const std::string& getPlayerMoustache() const { return m_strMoustache; }
    const std::string& getPlayerBeard() const { return m_strBeard; }
    bool setSkinColor(const std::string& a_strColour) { return changeFeature(m_strSkin, a_strColour); }
    bool setHairColor(const std::string& a_strColour) { return changeFeature(m_strHair, a_strColour); }
    bool setBeardColor(const std::string& a_strColour) { return changeFeature(m_strBeard, a_strColour); }
    bool setMoustacheColor(const std::string& a_strColour) { return changeFeature(m_strMoustache, a_strColour); }

    int getAvatarHair() const { return m_iAvatarHair; }
    int getAvatarNose() const { return m_iAvatarNose; }
    int getAvatarEyes() const { return m_iAvatarEyes; }
    int getAvatarEyebrows() const { return m_iAvatarEyebrows; }
    int getAvatarBeard() const { return m_iAvatarBeard; }
    int getAvatarStubble() const { return m_iAvatarStubble; }
    int getAvatarMoustache() const { return m_iAvatarMoustache; }
    int getAvatarAccessory() const { return m_iAvatarAccessory; }
    bool setAvatarHair(int a_iIndex) { return changeFeature(m_iAvatarHair, a_iIndex); }
    bool setAvatarNose(int a_iIndex) { return changeFeature(m_iAvatarNose, a_iIndex); }
    bool setAvatarEyes(int a_iIndex) { return changeFeature(m_iAvatarEyes, a_iIndex); }
    bool setAvatarBeard(int a_iIndex) { return changeFeature(m_iAvatarBeard, a_iIndex); }
    bool setAvatarMoustache(int a_iIndex) { return changeFeature(m_iAvatarMoustache, a_iIndex); }
    bool setAvatarAccessory(int a_iIndex) { return changeFeature(m_iAvatarAccessory, a_iIndex); }

    /// Null between seasons.
    SeasonStatsModel* getPlayerStatsForDivision() const { return m_ptrSeasonStats.get(); }
    bool setupSeasonStatsObject(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                const std::string& a_strTeamName);
    void clearSeasonStats() { m_ptrSeasonStats = nullptr; }

protected:
    void initialize(const engine::Dictionary& a_info);

    bool m_bAllStar = false;

private:
    /// Beyond what training reaches: only a table can give a player flair.
    static constexpr int kFlairSkill = 99;

    static void bindFields(auto& a_self, auto& a_fields);
    bool changeSkill(int& a_iSkill, int a_iLevel);
    bool changeFeature(int& a_iPart, int a_iIndex);
    bool changeFeature(std::string& a_strPart, const std::string& a_strColour);

    bool m_bCaptain = false;
    std::string m_strPlayerID;
    std::string m_strTeamID;
    std::string m_strTeamName;
    std::string m_strTeamNick;
    std::string m_strLastName = "Player";
    std::string m_strFirstName = "Dummy";
    std::string m_strPlayerName = "D. Player";
    std::string m_strBatHand = "right";
    std::string m_strBowlHand = "right";
    std::string m_strBowlStyle = "Medium_T20";
    std::string m_strSkin = "fab47d";
    std::string m_strHair = "000000";
    std::string m_strEyebrows = "000000";
    std::string m_strFacialHair = "000000";
    std::string m_strMoustache = "000000";
    std::string m_strBeard = "000000";
    TeamKit m_kit{"", "", "08298A", "00BFFF", "", "", "", ""};
    int m_iBatOrder = 0;
    int m_iBatId = 1;
    int m_iShoesId = 1;
    int m_iGlovesId = 1;
    int m_iBattingSkill = 1;
    int m_iBowlingSkill = 1;
    int m_iFieldingSkill = 0;
    int m_iBattingSkillModifier = 0;
    int m_iAvatarHair = 1;
    int m_iAvatarNose = 1;
    int m_iAvatarEyes = 1;
    int m_iAvatarEyebrows = 1;
    int m_iAvatarBeard = 1;
    int m_iAvatarStubble = 1;
    int m_iAvatarMoustache = 1;
    int m_iAvatarAccessory = 1;
    engine::Ref<SeasonStatsModel> m_ptrSeasonStats;
};
