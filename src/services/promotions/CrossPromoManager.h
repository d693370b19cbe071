#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/Lifetime.h"
#include "services/promotions/PromoModelData.h"
#include "services/web/Http.h"

enum class e_ScreenName;

/// Reads the remote `FileName::kPromos`, fetches the pictures of today's promotions and picks one for a screen.
class CrossPromoManager {
public:
    CrossPromoManager();

    /// True when there is a promotion for the screen whose picture, `a_strImageFile`, is in the writable folder.
    bool getPromoToDisplay(e_ScreenName a_eScreen, std::string& a_strImageFile, std::string& a_strLink) const;

private:
    bool initializeCrossPromoManager(const engine::Dictionary* a_ptrLocations);
    void downloadAndCachePromoImages();
    bool cachePromoImage(const std::string& a_strUrl);
    void promoImageDownloadCompleted(const std::string& a_strUrl, const engine::HttpResponse& a_response);
    std::vector<PromoModelData> getPromosListForLocation(e_ScreenName a_eScreen) const;

    std::map<std::string, std::vector<PromoModelData>> m_promosByLocation;
    std::map<std::string, std::string> m_pictureFiles; ///< By address.
    Lifetime m_lifetime;
};
