/*
 * Turns a game_data value into a GET for one file on the static data host, and fetches other files
 * by their full address. One constant table holds the tag and path of each remote file, and both
 * the request and convertToGameDataTag look a type up there. The requests go through
 * Http::getRequest with the same fixed time-outs.
 */
#include "services/web/HttpManagerWrapper.h"

#include "services/ServiceSettings.h"

namespace {

constexpr int kReadTimeout = 30;
constexpr int kConnectTimeout = 10;

struct RemoteFile {
    game_data type;
    const char* tag;
    const char* path;
};

// The tags are also the keys of the time-stamp file, so renaming one here cuts that file off from
// its stored stamp. None has no row.
constexpr RemoteFile kRemoteFiles[]{
    {game_data::CopyData, "copy_data", "/db/dravon2_v1.2.0/copyData.json"},
    {game_data::TeamDataMale, "team_data_male", "/db/dravon2_v1.2.0/teamDataMale.json"},
    {game_data::TeamDataFemale, "team_data_female", "/db/dravon2_v1.2.0/teamDataFemale.json"},
    {game_data::BundleData, "bundle_data", "/db/dravon2_v1.2.0/bundleData.json"},
    {game_data::LevelsData, "levels_data", "/db/dravon2_v1.2.0/levelsData.json"},
    {game_data::ItemData, "item_data", "/db/dravon2_v1.2.0/itemsData.json"},
    {game_data::RatingPrompt, "rating_prompt", "/db/marovia/rating.json"},
    {game_data::CrossPromo, "cross_promo", "/db/marovia/promos/promos.json"},
};

const RemoteFile* remoteFileOf(game_data a_eType) {
    // Compares a_eType with the type of each row in turn; the result points into the constant
    // table and so stays valid.
    const auto* found = std::ranges::find(kRemoteFiles, a_eType, &RemoteFile::type);
    return found != std::end(kRemoteFiles) ? found : nullptr;
}

} // namespace

std::string convertToGameDataTag(game_data a_eType) {
    const RemoteFile* file = remoteFileOf(a_eType);
    return file ? file->tag : "";
}

void HttpManagerWrapper::getGameDataJSON(game_data a_eType, KZ::Http::Callback a_callback,
                                         const std::string& a_strHeader) {
    const RemoteFile* file = remoteFileOf(a_eType);
    // The callback is dropped uncalled here, so a caller that counts answers would get none for
    // this type.
    if (!file) {
        engine::log("ERROR: Unknown GameDataType passed an input.");
        return;
    }
    KZ::Http::getInstance()->getRequest(ServiceSettings::staticDataUrl(file->path), std::move(a_callback), kReadTimeout,
                                        kConnectTimeout, file->tag, a_strHeader);
}

void HttpManagerWrapper::downloadFileFromUrl(const std::string& a_strUrl, const std::string& a_strTag,
                                             KZ::Http::Callback a_callback) {
    if (a_strUrl.empty() || a_strTag.empty()) return;
    KZ::Http::getInstance()->getRequest(a_strUrl, std::move(a_callback), kReadTimeout, kConnectTimeout, a_strTag);
}
