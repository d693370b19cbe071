#pragma once

#include <string>

#include "services/web/Http.h"

/// The files on the static data host.
enum class game_data {
    None,
    CopyData,
    TeamDataMale,
    TeamDataFemale,
    BundleData,
    LevelsData,
    ItemData,
    RatingPrompt,
    CrossPromo,
};

/// What the log and the time stamps call a file; empty for `None`.
std::string convertToGameDataTag(game_data a_eType);

/// Builds the requests for the remote game-data files and the pictures that they name.
class HttpManagerWrapper {
public:
    /// `a_strHeader` is one header line, or empty.
    static void getGameDataJSON(game_data a_eType, KZ::Http::Callback a_callback, const std::string& a_strHeader);
    /// Nothing without an address or a tag; the answer carries the tag.
    static void downloadFileFromUrl(const std::string& a_strUrl, const std::string& a_strTag,
                                    KZ::Http::Callback a_callback);
};
