#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class CPlayerData;

/// `Upgrade` fills its dots in the upgrade colour; `Dotted` stands for no skill in particular.
enum class SkillBarType { Batting = 1, Bowling, Fielding, Upgrade, Dotted = 7 };
enum class SkillBarSize { Small = 1, Large };

/// A skill meter: a continuous bar, or a row of dots that turn gold when ten are full.
class MOXSkillBarNode : public engine::Layer {
public:
    static constexpr int kMaxSkill = 10;

    static MOXSkillBarNode* create(SkillBarType a_eType, SkillBarSize a_eSize, bool a_bDotted, int a_iDots = kMaxSkill);

    void setSkillPercentage(float a_fPercent);
    /// Fills dots, and then as many again as an upgrade would add.
    void setSkill(int a_iFilled, int a_iUpgrades = 0);
    /// Marks the dots between two percentages as an upgrade. Only large meters show it.
    void showSkillBarUpgrade(float a_fFromPercent, float a_fToPercent, bool a_bHighlighted);

    /// Keeps the meter at the captain's skill.
    void addCaptainSkillUpdatedEventListener(CPlayerData* a_ptrCaptain);
    void removeCaptainSkillUpdatedEventListener() { stopListening(); }

private:
    void initializeBar();
    void initializeDottedBar(int a_iDots);
    float dotsAt(float a_fPercent) const;
    std::string image(const std::string& a_strStem) const;
    void clearDots();
    /// Null beyond the last dot.
    engine::Sprite* fillDot(int a_iIndex, const std::string& a_strImage);

    SkillBarType m_eType = SkillBarType::Batting;
    bool m_bLarge = false;
    int m_iUpgrades = 0;
    std::vector<engine::Ref<engine::Sprite>> m_dots;
    engine::Ref<engine::Sprite> m_ptrFill;
};
