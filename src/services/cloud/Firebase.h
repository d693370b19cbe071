#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/cloud/CloudRecords.h"

namespace cloud {
struct Credential;
}

/// How a file's journey to or from cloud storage ended.
enum class TransferResult { Done, NoSuchFile, Failed };

/// Where a restore puts a file until it has been checked.
std::string downloadedCopyName(const std::string& a_strFileName);

namespace KZ {

/// The game's gateway to the cloud: sign-in, the backup's records and files, the special bat's records (in a second
/// app with its own user) and gift links. Callbacks run on the main thread.
class Firebase {
public:
    using AuthCallback = std::function<void(const std::string& a_strUserId, bool a_bSuccess)>;
    using DoneCallback = std::function<void(bool a_bSuccess)>;
    using TransferCallback = std::function<void(const std::string& a_strFileName, TransferResult a_eResult)>;

    static Firebase* getInstance();

    // Sign-in
    void setOnUserAuthenticatedCallback(AuthCallback a_callback) { m_onUserAuthenticated = std::move(a_callback); }
    /// Signs in with the game services' account, or anonymously without one; and again whenever the player signs in.
    void authenticateUser();
    void authenticateUserWithFacebookSignIn(const std::string& a_strAccessToken, AuthCallback a_callback);
    void signOutBlockchainAccount();
    std::string getUserIdForBlockchainAccount() const;

    // The backup
    void setStableVersion(int a_iVersion, DoneCallback a_callback);
    /// The version is absent when the user has no backup. A record that names no slot is refused without an answer.
    void requestStableVersion(std::function<void(std::optional<int> a_version, bool a_bSuccess)> a_callback);
    /// Uploads the file's upload copy.
    void uploadToCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName, int a_iVersion,
                              TransferCallback a_callback);
    /// Downloads to the file's `downloadedCopyName`.
    void downloadFromCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName, int a_iVersion,
                                  TransferCallback a_callback);
    void deleteFromCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName, int a_iVersion,
                                TransferCallback a_callback);
    /// Sends the makers a save that would not load, as it is at the time of the call.
    void uploadCorruptedFile(const std::string& a_strLaunchKey, const std::string& a_strFileName);

    // The special bat
    /// The bat is absent when the account has none, or only part of a record.
    void requestBatData(std::function<void(const std::optional<SpecialBatData>& a_bat, bool a_bSuccess)> a_callback);
    /// The figures are absent when they could not be read.
    void requestBatStats(const std::string& a_strItemId, const std::string& a_strWallet,
                         std::function<void(const std::optional<SpecialBatStats>& a_stats)> a_callback);
    void uploadBatStats(const std::string& a_strItemId, const std::string& a_strWallet, const SpecialBatStats& a_stats,
                        DoneCallback a_callback);

    // Gifts
    void fetchDynamicLinks();
    /// Pays the gift behind a code unless it has expired or this user has had it, and tells the player which.
    void requestPromoCode(const std::string& a_strCode);

private:
    Firebase() = default;

    void initializeFirebase();
    void authenticateUserWithGPSSignIn();
    void logUserSignedInEvent();
    void signInToDefaultApp(const cloud::Credential& a_credential);

    /// Records the claims of gifts already paid, and checks again the codes still owed: once somebody has signed in.
    void checkOwedGifts();
    void requestPromoCodeData(const std::string& a_strCode);
    void onReceivedPromoCodeDataCallback(const PromoCodeData& a_gift);
    void checkPromoCodeNotClaimed(const PromoCodeData& a_gift);
    void onReceivedPromoCodeCheckDataCallback(const PromoCodeData& a_gift, const std::string& a_strClaimPath,
                                              bool a_bClaimed);
    void claimPromo(const PromoCodeData& a_gift, const std::string& a_strClaimPath);
    void setPromoCodeClaimed(const std::string& a_strClaimPath);
    /// Saves the wallet again until it reaches the disk, then claims the gifts that it holds.
    void claimGiftsOnceSaved();
    /// The code is owed no more: paid, expired, claimed before or no gift at all.
    void settleGift(const std::string& a_strCode);
    /// The code could not be checked: it stays owed, the player is told, and it is checked again a while later.
    void keepGiftOwed(const std::string& a_strCode);

    AuthCallback m_onUserAuthenticated;
    bool m_bInitialised = false;
    bool m_bSignInAnswered = false;
    std::set<std::string> m_giftsBeingChecked;
    std::set<std::string> m_giftsToldOwed;
    std::vector<std::string> m_giftsAwaitingSave; ///< Claim paths.
    engine::Subscription m_googleSignInListener;
    engine::Timers m_timers;
};

/// Takes the last segment of a link that opened the game as a gift code.
struct DynamicLinkListener {
    static void OnDynamicLinkReceived(std::string a_strUrl);
};

} // namespace KZ
