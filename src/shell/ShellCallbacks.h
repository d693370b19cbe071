#pragma once

#include "data/economy/CurrencyType.h"
#include "data/staff/StaffMemberTag.h"
#include "framework/screens/MOXBaseLayer.h"

class AllStarPlayerData;
class CurrencyBundleData;
enum class BonusType;

// What a screen may ask of the shell. `KZShellController` describes the operations behind them.
using DeductCurrencyCallback =
    std::function<bool(currency_type, int amount, const std::string& reason, CurrencyTransactionType)>;
using IsTransactionPossibleCallback =
    std::function<bool(currency_type, int amount, bool showPopup, const std::string& message, CurrencyTransactionType)>;
using CollectCurrencyCallback = std::function<bool(currency_type, int amount, const std::string& source)>;
using BuyBundleCallback = std::function<bool(const CurrencyBundleData*, bool forShortfall)>;
using BuyStarPlayerCallback =
    std::function<bool(AllStarPlayerData*, int price, CurrencyTransactionType, const std::string& offerKind)>;
using StarPlayerCallback = std::function<bool(AllStarPlayerData*)>;
using AddSpecialPlayerCallback = std::function<AllStarPlayerData*(AllStarPlayerData*)>;
using StaffUpgradeCallback = std::function<void(StaffMemberTag, currency_type, int price, const std::string& reason)>;
/// The price that picks an assistant who has been bought before.
inline constexpr int kAssistantAlreadyOwned = -1;
using PurchaseAssistantCallback = std::function<void(int assistantLevel, currency_type, int price)>;
using CollectDailyRewardCallback = std::function<void(BonusType, const std::string& reward)>;
using TrackAchievementCallback = std::function<void(const std::string& achievement)>;
/// False when no picture could be made, in which case the host reports no share. The picture is saved a little later;
/// when that fails, `notSaved` runs instead of the share, on the main thread.
using ShareCallback = std::function<bool(engine::Node* layer, std::function<void()> notSaved)>;

/// The keys of the navigation payloads that are dictionaries. An enum or a flag travels as an `engine::Integer` or an
/// `engine::Bool`; players, teams and staff as themselves.
namespace PayloadKey {
inline constexpr const char* kReplacePlayer = "replace_player_obj";            ///< CPlayerData
inline constexpr const char* kReplacePlayerSpecial = "replace_player_special"; ///< Bool
inline constexpr const char* kFeatureName = "feature_name";                    ///< String
inline constexpr const char* kFeatureColor = "feature_color";                  ///< String: six hexadecimal digits
} // namespace PayloadKey
