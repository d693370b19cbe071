#pragma once

#include <string>

#include "engine/Engine.h"

namespace host {

/// Rewarded videos and ads made of the game's own posters. Every load ends in loaded or failed, and every showing in
/// exactly one result.
class HouseAds {
public:
    bool isVideoLoaded() const { return videoLoaded_; }
    void loadVideo(bool online);
    void playVideo();

    bool isInterstitialLoaded() const { return interstitialLoaded_; }
    void loadInterstitial(bool online);
    void showInterstitial();

    void loadCrossPromo(bool online);
    /// Only the poster: the game shows the button that dismisses it.
    void showCrossPromo();
    void removeCrossPromo();

private:
    std::string nextPoster();

    bool videoLoaded_ = false;
    bool interstitialLoaded_ = false;
    int postersShown_ = 0;
    engine::Ref<engine::Node> crossPromo_;
};

} // namespace host
