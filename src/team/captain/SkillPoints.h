#pragma once

#include "data/records/CPlayerData.h"
#include "shell/ShellCallbacks.h"

class MOXBaseLayer;

/// Raises the skill by one, saves it, and counts it towards the achievement and the owner's goal.
void awardSkillPoint(CPlayerData& a_captain, PlayerSkillType a_eSkill, const TrackAchievementCallback& a_achieve);
/// The same for tokens, in one save with the payment. False, with nothing changed, when they cannot be paid.
bool buySkillPoint(CPlayerData& a_captain, PlayerSkillType a_eSkill, int a_iTokens,
                   const DeductCurrencyCallback& a_deduct, const TrackAchievementCallback& a_achieve);
/// What the next point is called in analytics, as in "battingSkill6".
std::string getSkillPointReason(const CPlayerData& a_captain, PlayerSkillType a_eSkill);

/// Fills the portrait, skill and levels of a popup that sells a point.
void showSkillOffer(MOXBaseLayer& a_screen, const CPlayerData& a_captain, PlayerSkillType a_eSkill, int a_iNextLevel);
/// The pictures that `showSkillOffer` draws from the game's data: the captain's portrait.
std::vector<std::string> skillOfferPictures(const CPlayerData& a_captain);
/// The same for the loaded game's captain, for a screen to declare.
std::vector<std::string> captainsSkillOfferPictures();
