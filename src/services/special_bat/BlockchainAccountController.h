#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "services/Lifetime.h"
#include "services/cloud/CloudRecords.h"

enum class BatPopupState;

/// The special bat that an outside service holds for the player's Facebook account: signs in, reads the bat, decides
/// which popup is due and adds what the captain does with the bat to its figures on the server.
class BlockchainAccountController {
public:
    /// The captain's bat when he has no special one.
    static constexpr int kOrdinaryBatId = 2;

    static BlockchainAccountController* getInstance();
    static bool isValidBlockchainBatId(const std::string& a_strBatId);
    static bool isBlockchainFeatureFlagEnabled();

    /// The callback shows the popup that the user record says is due.
    void initialize(std::function<void()> a_popupCallback);
    void loginFacebook();
    void logout();
    bool getIsUserSignedIn() const { return m_bSignedIn; }

    void requestBatData();
    void uploadBatStatsToFirebase();
    /// Takes the bat from the captain. The caller saves.
    void resetBatData();

    // The account's bat. The id is empty when there is none.
    std::string getBatId() const { return m_bat.batId != 0 ? std::to_string(m_bat.batId) : ""; }
    int getBatttingSkillModifier() const { return m_bat.batSkill; }
    const std::string& getBatName() const { return m_bat.itemName; }
    const std::string& getItemId() const { return m_bat.itemId; }
    const std::string& getTypeId() const { return m_bat.typeId; }
    const std::string& getWalletAdress() const { return m_bat.address; }
    /// Whether the bat is to be read again once the statistics counted here have reached the server.
    bool getShouldResendBatDataRequest() const { return m_bResendBatDataRequest; }
    /// The bat's statistics as the server last gave them; none before they have been read.
    std::optional<SpecialBatStats> getSpecialBatStats() const {
        return m_serverStats ? std::optional(m_serverStats->stats) : std::nullopt;
    }

private:
    struct ServerStats {
        SpecialBatData bat;
        SpecialBatStats stats;
    };

    BlockchainAccountController();

    void authenticateFirebaseUsingFacebookLogin(const char* a_strCaller);
    void onFirebaseUserAuthenticated(bool a_bSuccess);
    void onReceivedBatDataCallback(const std::optional<SpecialBatData>& a_bat, bool a_bSuccess);
    void onReceivedBatStatsDataCallback(const SpecialBatData& a_bat, const std::optional<SpecialBatStats>& a_stats);
    void scheduleShowBlockchainBatPopup();
    void scheduleShowNoBatPopup();
    void setPopupState(BatPopupState a_eState);
    bool hasServerStatsFor(const SpecialBatData& a_bat) const;

    SpecialBatData m_bat;
    std::optional<ServerStats> m_serverStats;
    bool m_bSignedIn = false;
    bool m_bResendBatDataRequest = false;
    bool m_bUploadingStats = false;
    std::function<void()> m_popupCallback;
    engine::Subscription m_facebookListener;
    engine::Timers m_timers;
    Lifetime m_pendingAnswers; ///< Cancelled on logout.
};
