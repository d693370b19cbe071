#pragma once

#include <string>

/// The addresses, keys and ids of this deployment, from the settings file (docs/services.md). Each is empty until set.
namespace ServiceSettings {

/// A path on the maker's web service.
std::string webServiceUrl(const std::string& a_strPath);
/// A path on the host of the remote game-data files.
std::string staticDataUrl(const std::string& a_strPath);
/// Signs the handled-error report. Never log it.
std::string signingKey();

/// The game's own page in the store, for a value of `KZ::Helper::getOSVersionCategory`.
std::string ratingUrl(int a_iOSVersionCategory);
std::string moreGamesUrl();
std::string specialBatUrl();

std::string crossPromoAdUnitId();
/// The game services' id for one of our achievements; its own name unless the settings give another.
std::string achievementId(const std::string& a_strName);

} // namespace ServiceSettings
