/*
 * Plays the part of an ad network with posters that come with the game. Loading decides from the
 * connection and the settings whether there is an ad and sets a flag; showing uses that flag up,
 * so each video or interstitial needs a fresh load. The cross promotion has no flag, only the
 * poster node now on screen. All three kinds draw from one rotation of posters.
 */
#include "host/desktop/HouseAds.h"

#include <array>
#include <cmath>
#include <utility>

#include "host/Config.h"
#include "host/Listener.h"
#include "host/desktop/Dialog.h"

using namespace engine;

namespace host {
namespace {

constexpr std::array kPosters{"DEVICE_poster_1.png", "DEVICE_poster_2.png", "DEVICE_poster_3.png"};

// "none" makes loading fail, while "error", "complete" and "dismiss" settle playVideo() at once
// without a card. Other values show the card.
std::string videoAnswer() {
    return config().text("video.answer");
}

bool hasAdToShow(bool online) {
    return online && config().flag("ads.house_ads");
}

void showVideoCard(const std::string& poster) {
    const double seconds = config().number("video.seconds");
    Dialog* card = Dialog::show("rewarded_video", "A WORD FROM OUR SPONSOR");
    card->setPicture(poster);
    card->setNote("Watch to the end to earn your reward.");
    card->addButton("close", "SKIP", Dialog::Role::Cancel, [] { notify(&Listener::videoDismissed); });

    const auto countDown = [card, seconds](double share) {
        // Rounds up and stops at 1: with 5 seconds, a share of 0.5 leaves 2.5 and shows 3, and the
        // full share still shows 1 rather than 0.
        card->setProgress(static_cast<float>(share));
        card->setHeading(format("Reward in %d", std::max(1, static_cast<int>(std::ceil(seconds * (1 - share))))));
    };
    // Draws the full count at once, so the card doesn't wait for the tween's first step to have a
    // heading and bar.
    countDown(0);
    // The reward is reported only after the whole tween, and through close(), so it can't follow a
    // dismissal.
    card->run(act::sequence({act::tween(static_cast<float>(seconds), 0, 1, countDown),
                             act::call([card] { card->close([] { notify(&Listener::videoCompleted); }); })}));
}

} // namespace

void HouseAds::loadVideo(bool online) {
    videoLoaded_ = online && videoAnswer() != "none";
    notify(videoLoaded_ ? &Listener::videoLoaded : &Listener::videoFailedToLoad);
}

void HouseAds::playVideo() {
    // The exchange clears the flag whatever the answer, so a second play without a load fails.
    if (!std::exchange(videoLoaded_, false) || videoAnswer() == "error") return notify(&Listener::videoFailed);
    if (videoAnswer() == "complete") return notify(&Listener::videoCompleted);
    if (videoAnswer() == "dismiss") return notify(&Listener::videoDismissed);
    showVideoCard(nextPoster());
}

void HouseAds::loadInterstitial(bool online) {
    interstitialLoaded_ = hasAdToShow(online);
    notify(interstitialLoaded_ ? &Listener::interstitialLoaded : &Listener::interstitialFailedToLoad);
}

void HouseAds::showInterstitial() {
    const auto dismiss = [] { notify(&Listener::interstitialDismissed); };
    // With nothing loaded it reports a dismissal straight away, so a game that waits for the ad to
    // go away can carry on.
    if (!std::exchange(interstitialLoaded_, false)) return dismiss();

    Dialog* card = Dialog::show("house_ad", "ADVERTISEMENT");
    card->setPicture(nextPoster());
    card->setHeading("Drinks break");
    card->setNote("Our sponsors are made up,\nso there is nothing to buy.");
    card->addButton("close", "PLAY ON", Dialog::Role::Cancel, dismiss);
    notify(&Listener::interstitialAppeared);
}

void HouseAds::loadCrossPromo(bool online) {
    notify(hasAdToShow(online) ? &Listener::crossPromoLoaded : &Listener::crossPromoFailedToLoad);
}

void HouseAds::showCrossPromo() {
    // A poster already on screen stays, and the rotation doesn't advance.
    if (crossPromo_) return;
    crossPromo_ = Sprite::create(nextPoster());
    // A missing picture leaves crossPromo_ null, so a later call tries again with the next poster.
    if (!crossPromo_) return;
    crossPromo_->setName("cross_promo_ad");
    crossPromo_->setPosition(director().visibleCentre());
    director().topLayer()->addChild(crossPromo_);
}

void HouseAds::removeCrossPromo() {
    // The member is cleared first, while the local reference keeps the node alive during its
    // removal. With no poster up, nothing happens.
    if (const Ref<Node> poster = std::exchange(crossPromo_, nullptr)) poster->removeFromParent();
}

std::string HouseAds::nextPoster() {
    // Wraps round after the last poster: counts 0, 1, 2 and 3 pick posters 1, 2, 3 and 1.
    return kPosters[postersShown_++ % kPosters.size()];
}

} // namespace host
