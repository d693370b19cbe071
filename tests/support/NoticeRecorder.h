/*
 * Turns the host's callbacks into lines of text, so that a test can compare what the host told it
 * with a plain list of strings. Each override passes its own name and arguments to `note`, which
 * adds one line, and `take` hands the lines over in the order they came. The recorder also
 * remembers the thread that built it, and marks a notice that arrives on another.
 */
#pragma once

#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/Listener.h"

/// Listens to the host for as long as it lives, and writes each notice down as its name and arguments.
class NoticeRecorder : public host::Listener {
public:
    NoticeRecorder() { host::setListener(this); }
    // Leaves the host with no listener at all, not with one that was set before this recorder.
    ~NoticeRecorder() override { host::setListener(nullptr); }

    // Each notice is handed out once: a second call with nothing in between gives an empty list.
    std::vector<std::string> take() { return std::exchange(notices_, {}); }

    // `__func__` has to stand in the override itself, since inside `note` it would read "note".
    // Renaming a callback therefore changes the text that tests compare.
    void openedFromNotification() override { note(__func__); }
    void deepLinkArrived() override { note(__func__); }
    void pictureShared(const std::string& result) override { note(__func__, result); }
    void crashHandled(const std::string& location, const std::string& cause, const std::string& extra) override {
        note(__func__, location, cause, extra);
    }
    void orientationChanged(int angle) override { note(__func__, angle); }
    void soundLoaded() override { note(__func__); }
    void signedIn(const std::string& result) override { note(__func__, result); }
    void signedOut(const std::string& result) override { note(__func__, result); }
    void credentialsReceived(const std::string& name, const std::string& email, const std::string& id,
                             const std::string& friends) override {
        note(__func__, name, email, id, friends);
    }
    void priceReported(const std::string& productId, const std::string& text) override {
        note(__func__, productId, text);
    }
    void priceNumberReported(const std::string& productId, const std::string& number) override {
        note(__func__, productId, number);
    }
    void productsLoaded() override { note(__func__); }
    void purchaseStarted() override { note(__func__); }
    void purchaseSucceeded(const std::string& productId) override { note(__func__, productId); }
    void purchaseFailed() override { note(__func__); }
    void productRestored(const std::string& text, const std::string& productId) override {
        note(__func__, text, productId);
    }
    void restoreFinished() override { note(__func__); }
    void videoLoaded() override { note(__func__); }
    void videoFailedToLoad() override { note(__func__); }
    void videoCompleted() override { note(__func__); }
    void videoDismissed() override { note(__func__); }
    void videoFailed() override { note(__func__); }
    void consentRequested() override { note(__func__); }
    // A bool is streamed as a number, so acceptance reads "consentAnswered 1" and refusal
    // "consentAnswered 0".
    void consentAnswered(bool accepted) override { note(__func__, accepted); }
    void adsStarted() override { note(__func__); }
    void bannerLoaded() override { note(__func__); }
    void bannerFailedToLoad() override { note(__func__); }
    void crossPromoLoaded() override { note(__func__); }
    void crossPromoFailedToLoad() override { note(__func__); }
    void interstitialLoaded() override { note(__func__); }
    void interstitialFailedToLoad() override { note(__func__); }
    void interstitialAppeared() override { note(__func__); }
    void interstitialDismissed() override { note(__func__); }

private:
    void note(const char* name, const auto&... arguments) {
        std::ostringstream line;
        line << (std::this_thread::get_id() == mainThread_ ? "" : "OFF THE MAIN THREAD: ") << name;
        ((line << ' ' << arguments), ...);
        notices_.push_back(line.str());
    }

    std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<std::string> notices_;
};
