/*
 * Chooses a cross-promotion to show on a screen, with its picture and its link. On construction it
 * reads the promotions file, keeps those for our store by location, and sees that each picture has
 * a file or a download under way. Downloads finish later, so getPromoToDisplay checks again that
 * the picked picture is on the disk. The map from picture address to file name joins the two
 * halves: caching fills it, a failed download removes from it, and display looks pictures up in
 * it.
 */
#include "services/promotions/CrossPromoManager.h"

#include "cloud/Cloud.h"
#include "framework/FileNames.h"
#include "framework/ScreenName.h"
#include "framework/support/JsonFiles.h"
#include "services/host/Helper.h"
#include "services/promotions/StoreEntries.h"
#include "services/web/HttpManagerWrapper.h"

using namespace engine;

namespace {

/// The name that a picture is kept under. It lies among the saves, so it is empty for anything but a plain picture
/// name.
std::string pictureNameOf(const std::string& a_strUrl) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is taken as the name.
    // An address ending in "/ad1.png" gives "ad1.png", while one ending in "/ad1.png?v=2" fails
    // the test of the extension below.
    std::string name = a_strUrl.substr(a_strUrl.rfind('/') + 1);
    const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
    // The avatar's name is refused because a promotion's picture stored under it would replace the
    // player's own.
    return isPicture && cloud::isPlainKey(removeExtension(name)) && name != FileName::kAvatarPicture ? name : "";
}

/// The name with a mark of the whole address before its extension.
std::string nameOfItsOwn(const std::string& a_strName, const std::string& a_strUrl) {
    // This is the 32-bit FNV-1a hash, where unsigned overflow simply wraps. It has to give the
    // same result in every launch, since the name is how a picture saved earlier is found again.
    // "ad1.png" becomes "ad1_", eight hex digits and ".png". The name must contain a dot, which
    // pictureNameOf ensures.
    std::uint32_t hash = 2166136261U;
    for (const unsigned char character : a_strUrl) hash = (hash ^ character) * 16777619U;
    const auto dot = a_strName.rfind('.');
    return a_strName.substr(0, dot) + engine::format("_%08x", hash) + a_strName.substr(dot);
}

// Decodes the picture just to test it, before anything is written to the disk. The longer side
// decides: 4096 by 4096 passes, 4097 by 10 does not.
bool isUsablePicture(const std::string& a_strBytes) {
    constexpr int kLongestSide = 4096;
    const std::optional<Image> picture = Image::decode(a_strBytes);
    return picture && std::max(picture->width, picture->height) <= kLongestSide;
}

std::vector<PromoModelData> promosOfOurStore(const Array& a_stores) {
    std::vector<PromoModelData> promos;
    for (const Dictionary* store : a_stores.all<Dictionary>()) {
        const Array* entries = store->array("promos");
        if (!isForOurStore(store) || !entries) continue;
        for (const Dictionary* entry : entries->all<Dictionary>()) {
            // An entry that PromoModelData cannot be made from is left out, and the rest of the
            // list still counts.
            if (auto promo = PromoModelData::create(entry)) promos.push_back(std::move(*promo));
        }
    }
    return promos;
}

} // namespace

CrossPromoManager::CrossPromoManager() {
    if (initializeCrossPromoManager(parseJSONFileAsDict(FileName::kPromos, FileName::kPromos)))
        downloadAndCachePromoImages();
}

bool CrossPromoManager::initializeCrossPromoManager(const Dictionary* a_ptrLocations) {
    if (!a_ptrLocations) {
        engine::log("ERROR: Invalid input argument passed to CrossPromoManager::initializeCrossPromoManager");
        return false;
    }
    for (const auto& [location, value] : *a_ptrLocations) {
        // A value that is not a list is skipped. A location whose promotions are all for other
        // stores still gets an entry, with an empty list.
        if (const auto* stores = cast<Array>(value)) m_promosByLocation[location] = promosOfOurStore(*stores);
    }
    return true;
}

void CrossPromoManager::downloadAndCachePromoImages() {
    for (auto& [location, promos] : m_promosByLocation) {
        for (PromoModelData& promo : promos) {
            // A promotion stays valid when its picture has a usable name, even if the file is not
            // there yet; one already marked invalid is not tried again.
            if (promo.isPromoValid()) promo.setPromoValidity(cachePromoImage(promo.getDefaultImageUrl()));
        }
    }
}

bool CrossPromoManager::cachePromoImage(const std::string& a_strUrl) {
    const std::string name = pictureNameOf(a_strUrl);
    if (name.empty()) {
        engine::log(
            "ERROR: CrossPromoManager refused a promotion whose picture has no plain .png, .jpg or .jpeg name.");
        return false;
    }
    // Promotions that share a picture address share one file and one download. The entry is made
    // before the download starts, so it also covers one still under way.
    if (m_pictureFiles.contains(a_strUrl)) return true;
    // Named from the whole address: by its last part alone, a later launch took another address's picture for its own.
    const std::string& file = m_pictureFiles[a_strUrl] = nameOfItsOwn(name, a_strUrl);
    // With the file already saved, or with no connection, nothing is downloaded and the answer is
    // still true. Offline, the missing file is noticed in getPromoToDisplay.
    if (!doesFileExist(file, true, false) && KZ::Helper::getInstance()->isInternetConnected()) {
        HttpManagerWrapper::downloadFileFromUrl(a_strUrl, file,
                                                m_lifetime.guard([this, a_strUrl](const HttpResponse& a_response) {
                                                    promoImageDownloadCompleted(a_strUrl, a_response);
                                                }));
    }
    return true;
}

void CrossPromoManager::promoImageDownloadCompleted(const std::string& a_strUrl, const HttpResponse& a_response) {
    // at() throws for an unknown address, so this relies on cachePromoImage having stored the
    // entry before it asked for the download.
    const std::string name = m_pictureFiles.at(a_strUrl);
    engine::log("CrossPromoManager::promoImageDownloadCompleted:-\nHTTP Status Code: %d, tag = %s", a_response.status,
                a_response.tag.c_str());
    if (!a_response.succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", a_response.error.c_str());
        // Without its entry, the promotion is turned down in getPromoToDisplay. The two failures
        // below keep the entry and write no new file, so there the check for the file on the disk
        // decides.
        m_pictureFiles.erase(a_strUrl);
    } else if (a_response.status != KZ::Http::kOk) {
        engine::log(
            "CrossPromoManager::promoImageDownloadCompleted: FATAL ERROR - Http Response is success while response "
            "code is not 200");
    } else if (!isUsablePicture(a_response.body) || !files().replace(files().writablePath(name), a_response.body)) {
        engine::log("CrossPromoManager::promoImageDownloadCompleted: FATAL ERROR - Could not initialize image");
    }
}

// One promotion is picked per call, with no second try if its picture is missing. The link is
// filled in before the picture is looked up, so after a false result neither output should be
// used.
bool CrossPromoManager::getPromoToDisplay(e_ScreenName a_eScreen, std::string& a_strImageFile,
                                          std::string& a_strLink) const {
    a_strImageFile.clear();
    a_strLink.clear();
    if (m_pictureFiles.empty()) {
        engine::log("CrossPromoManager::getPromoToDisplay: No valid promos available to be displayed.");
        if (doesFileExist(FileName::kPromos, true, false)) {
            engine::log(
                "ERROR: m_ptrCrossPromosList is NULL in CrossPromoManager::getPromosListForLocation while the file "
                "exists.");
        }
        return false;
    }
    std::vector<PromoModelData> promos = getPromosListForLocation(a_eScreen);
    // The list is a copy, so dropping entries leaves the stored promotions as they were. The test
    // for an empty list must come before the random pick, which needs something to pick from.
    std::erase_if(promos, [](const PromoModelData& a_promo) { return !a_promo.isPromoValid(); });
    if (promos.empty()) return false;

    const PromoModelData& promo = engine::random().pick(promos);
    a_strLink = promo.getCrossPromoUrl();
    const auto picture = m_pictureFiles.find(promo.getDefaultImageUrl());
    if (picture == m_pictureFiles.end()) return false;
    a_strImageFile = picture->second;
    return doesFileExist(a_strImageFile, true, false);
}

std::vector<PromoModelData> CrossPromoManager::getPromosListForLocation(e_ScreenName a_eScreen) const {
    // end() stands for "no list": it remains for a screen other than the two below, and find
    // returns it when the file had no such location. Both cases end in the log line and an empty
    // list.
    auto found = m_promosByLocation.end();
    if (a_eScreen == e_ScreenName::SeasonHome) found = m_promosByLocation.find("home_screen");
    if (a_eScreen == e_ScreenName::NotEnoughEnergyDrinks) found = m_promosByLocation.find("not_enough_energy_screen");
    if (found != m_promosByLocation.end()) return found->second;
    engine::log("ERROR: Failed to find promos list for given location in CrossPromoManager::getPromosListForLocation");
    return {};
}
