#pragma once

class AllStarPlayerData;
class MOXAllStarDataController;
class MOXUserData;
class MOXUserDataController;

/// The dearest star that the player can afford at the highest agent level that has one.
AllStarPlayerData* getPurchasableStarPlayerForRecUpsell(const MOXAllStarDataController& a_market, int a_iDollars,
                                                        int a_iAgentLevel);
/// Null when the player has signed them all.
AllStarPlayerData* getRandomStarPlayerAtUserLevelForRecUpsell(const MOXAllStarDataController& a_market,
                                                              int a_iAgentLevel);

/// A rating is asked for once in each of three divisions, until the player has given one.
bool isRatingPromptDue(const MOXUserData& a_profile, int a_iDivisionNumber);
void markRatingPromptShown(MOXUserDataController& a_user, int a_iDivisionNumber);

/// Tells the in-app messaging service that no popup is in its way on the season home.
void announceIdleSeasonHome(const char* a_strCaller);
