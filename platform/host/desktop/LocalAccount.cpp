/*
 * Keeps a pretend game-services account in two JSON files, one for the sign-in choice and one for
 * achievements. The settings supply the account's name, its initial state and the answer to a
 * sign-in, but a choice saved on disk outranks the initial state. Achievements are stored as
 * ready-made text by id, which the card then lists.
 */
#include "host/desktop/LocalAccount.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "host/Config.h"
#include "host/Listener.h"
#include "host/desktop/Dialog.h"

namespace host {
namespace {

constexpr const char* kSignedIn = "signed_in";
constexpr const char* kUnlocked = "unlocked";

std::string accountName() {
    return config().text("account.name");
}

// "first_win" with "40%" becomes "First win: 40% so far", and with "unlocked" just "First win:
// unlocked".
std::string lineFor(std::string id, const std::string& state) {
    std::ranges::replace(id, '_', ' ');
    // The cast to unsigned char matters: toupper() is undefined for the negative values that a
    // plain char may hold.
    if (!id.empty()) id.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(id.front())));
    return id + ": " + state + (state == kUnlocked ? "" : " so far");
}

} // namespace

// Achievements are separate for each account name, while the sign-in choice is shared by all. The
// name in the path is fixed here, so changing the setting later doesn't switch files.
LocalAccount::LocalAccount(const std::filesystem::path& folder)
    : session_(folder / "account.json"), achievements_(folder / ("achievements_" + accountName() + ".json")) {}

bool LocalAccount::isSignedIn() const {
    const Json::Value& choice = session_.get(kSignedIn);
    // Only a saved true or false counts; with no such entry the setting decides.
    return choice.isBool() ? choice.asBool() : config().flag("account.signed_in");
}

void LocalAccount::signIn(bool online) {
    const bool accepted = online && config().text("account.answer") == "accept";
    // A refusal saves nothing, so a player who was already signed in stays so, although the
    // listener hears "false".
    if (accepted) session_.set(kSignedIn, true);
    notify(&Listener::signedIn, accepted ? "true" : "false");
}

void LocalAccount::signOut() {
    session_.set(kSignedIn, false);
    notify(&Listener::signedOut, "true");
}

std::string LocalAccount::playerId() const {
    return isSignedIn() ? accountName() : "";
}

std::string LocalAccount::authCode() const {
    return isSignedIn() ? "local-code:" + accountName() : "";
}

void LocalAccount::recordAchievement(const std::string& id, int percent) {
    // Overwrites the earlier state even with a lower one: 100 gives "unlocked", and a later 40
    // turns it into "40%".
    achievements_.set(id, percent >= 100 ? kUnlocked : std::to_string(percent) + "%");
}

void LocalAccount::recordProgress(const std::string& jsonCounts) {
    const Json::Value counts = disk::parseJson(jsonCounts).value_or(Json::objectValue);
    for (const std::string& id : counts.getMemberNames()) {
        // Going through text accepts both 12 and "12"; text that doesn't start with a number
        // counts as 0.
        achievements_.set(id, std::to_string(std::atoi(counts[id].asString().c_str())));
    }
}

void LocalAccount::showAchievements() const {
    std::string lines;
    for (const std::string& id : achievements_.all().getMemberNames()) {
        lines += (lines.empty() ? "" : "\n") + lineFor(id, achievements_.text(id));
    }

    Dialog* dialog = Dialog::show("achievements", "ACHIEVEMENTS");
    dialog->setList(lines.empty() ? "Nothing yet" : lines);
    dialog->setHeading(accountName());
    dialog->setNote("These are kept on this computer.");
    // No action is needed: close() skips an empty function.
    dialog->addButton("close", "CLOSE", Dialog::Role::Cancel, nullptr);
}

} // namespace host
