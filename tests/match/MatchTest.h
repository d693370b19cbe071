/*
 * Gives the match tests a controller, two equal elevens and a way to play matches without drawing
 * a frame. Building the fixture ends the first run and subscribes to the end and goal events,
 * whose data lands in results and goals. start or resume hands a match over by event; bowl and
 * playInnings then push ball results through the match controller and the team manager, both of
 * them shared singletons. playMatch joins these steps into two innings and an end event.
 * Separately, ResourcesWithout points the resource root at a linked copy that lacks chosen files.
 */
#pragma once

#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "match/FirstRun.h"
#include "match/MOXMatchController.h"
#include "match/MatchEvents.h"
#include "match/TManager.h"
#include "match/records/MatchEndData.h"
#include "support/DesktopTest.h"
#include "support/TemporaryFolder.h"

/// Two elevens and the match controller, after the first run. Nothing is shown unless a test runs frames.
class MatchTest : public DesktopTest {
protected:
    static constexpr int W = kWicket;

    MatchTest() {
        firstRun().firstRunEnded();
        controller();
        // A finished match and a forfeited one both append to the same list, which goes on growing
        // from match to match until a test clears it.
        for (const char* event : {EventName::kEndMatch, EventName::kForfeitMatch})
            listen(event, [this](engine::Object* data) { results.emplace_back(engine::cast<MatchEndData>(data)); });
        for (const char* event : {EventName::kOwnerGoal, EventName::kBookmakerGoal})
            listen(event, [this](engine::Object* data) { goals.push_back(engine::textOf(data)); });
    }

    static MOXMatchController& controller() { return *MOXMatchController::getInstance(); }
    static TManager& people() { return *TManager::getInstance(); }
    static MOXInningsData& innings() { return *controller().getCurrentInningsData(); }
    static MOXFirstRunProcessController& firstRun() {
        return *KZCommonController::getInstance()->getFirstRunProcessController();
    }
    static std::string idOf(const Player* player) { return player->getPlayerDataModel()->getPlayerID(); }
    static std::string strikerId() { return idOf(people().getOnStrikeBatsman()); }

    /// Players "H0" to "H10" for the id "H", the first being the captain. Every skill is the same, so that a tap's
    /// result stands, and the bowlers come on from the bottom of the order.
    static CTeamData* makeEleven(const std::string& id, const std::string& batHand = "right") {
        // Place 0 gives captain 1 and batOrder 1, place 10 gives captain 0 and batOrder 11, so the
        // captain heads the order.
        auto* players = engine::Array::create();
        for (int place = 0; place < int{kPlayingEleven}; ++place)
            players->add(convertJsonStringToDictionary(engine::format(
                R"({"id": "%s%d", "lastname": "%s%d", "captain": %d, "batOrder": %d, "batHand": "%s",
                    "skillBat": 5, "skillBowl": 5})",
                id.c_str(), place, id.c_str(), place, place == 0, place + 1, batHand.c_str())));
        auto* team = engine::Dictionary::create();
        team->setText("id", id);
        team->setText("short", id);
        team->set("players", players);
        return CTeamData::create(team);
    }

    MatchStartData* start(coin_toss_result toss = coin_toss_result::UserBatsFirst, int overs = 5) {
        // The member keeps the data alive, so the pointer returned holds good until the next start
        // or resume replaces it.
        match = MatchStartData::create(home, away, toss, {}, help, screens, overs);
        engine::events().dispatch(EventName::kStartMatch, match);
        return match;
    }

    /// From the partial-match file; null when that fails.
    MatchStartData* resume() {
        match = MatchStartData::create(home, away, StadiumInfo{}, savedMatch(), help, screens, 5);
        if (match) engine::events().dispatch(EventName::kResumeMatch, match);
        return match;
    }

    engine::Dictionary* savedMatch() const {
        return convertJsonStringToDictionary(readSave(FileName::kPartialMatchData));
    }

    /// Records balls as the scene does, with the menus' default batsmen and bowlers.
    static void bowl(const std::vector<int>& balls) {
        for (int result : balls) {
            // Openers go in only before the first ball. What has been bowled is read from the
            // innings and not remembered here, so bowl can be called again, even for one ball at a
            // time, and carries on from there.
            if (innings().getBallsPlayed() == 0) people().selectOpeners(0, 1);
            // When the two indexes disagree, the manager's man at the striker's end is not the one
            // the innings has on strike, and he is sent in before the ball is recorded.
            if (people().getCurrentStrikerEndBatsman() != innings().getOnStrikeBatsmanIndex())
                people().selectNewBatsman(people().getCurrentStrikerEndBatsman());
            if (innings().getBallNumber() == 0) {
                people().selectNextBowler(people().getNextAIBowlerIndex());
                people().overChanged();
            }
            // The innings figures are updated first because the last line of the loop reads them:
            // after the sixth ball the number is back at 0, which now marks the end of an over and
            // has its summary saved.
            controller().updateInningsStats(result);
            people().updateTeamData(result);
            controller().isInningsCompleted();
            people().updateHUD(result);
            if (innings().getBallNumber() == 0) innings().saveOversData();
        }
    }

    /// These balls, then dots until the innings is over.
    static void playInnings(const std::vector<int>& balls) {
        // Every ball given is recorded, even if the innings ends among them, because bowl does not
        // stop at completion.
        bowl(balls);
        while (!controller().isInningsCompleted()) bowl({0});
    }

    MatchEndData& playMatch(coin_toss_result toss, const std::vector<int>& first, const std::vector<int>& second) {
        // Goals are cleared for the match about to be played but results are not, so the reference
        // returned is to the newest entry and holds until results is cleared. The end event has to
        // be handled within its dispatch, or the last line would find no entry for this match.
        goals.clear();
        start(toss);
        playInnings(first);
        controller().switchInnings();
        playInnings(second);
        controller().dispatchMatchEndEvent();
        return *results.back();
    }

    void listen(const char* event, engine::EventHandler handler) {
        subscriptions.push_back(engine::events().listen(event, std::move(handler)));
    }

    /// The number of times that the event is sent from now on.
    const int& count(const char* event) {
        // std::map does not move its entries, so the reference returned stays valid while others
        // are added, and a test can watch it change. Asking twice for one event adds a second
        // listener on the same counter, and each sending then counts as two.
        listen(event, [this, event] { ++counts[event]; });
        return counts[event];
    }

    // Declared before help, whose initialiser asks this team for its captain; members are built in
    // order of declaration.
    engine::Ref<CTeamData> home = makeEleven("H");
    engine::Ref<CTeamData> away = makeEleven("A");
    engine::Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, home->getTeamCaptain(), nullptr);
    engine::Ref<engine::Dictionary> screens = engine::Dictionary::create();
    engine::Ref<MatchStartData> match;
    std::vector<engine::Ref<MatchEndData>> results;
    std::vector<std::string> goals;

private:
    std::map<std::string, int> counts;
    // The last member, hence destroyed first, before the lists and counters that the handlers
    // write to.
    std::vector<engine::Subscription> subscriptions;
};

/// The built resources less every file of these names, for as long as it lives: a damaged install.
class ResourcesWithout {
public:
    explicit ResourcesWithout(const std::set<std::string>& names) : real(engine::files().resourceRoot()) {
        namespace fs = std::filesystem;
        // A name matches in whatever folder it lies, so two files of one name are both left out.
        // Paths are kept relative to the root, to be compared with those that mirror builds.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real))
            if (names.contains(entry.path().filename().string())) left.insert(fs::relative(entry.path(), real));
        mirror({});
        engine::files().setResourceRoot(copy.path());
    }
    // A copy would put the real root back when it died, while the first object was still in use.
    ResourcesWithout(const ResourcesWithout&) = delete;
    ResourcesWithout& operator=(const ResourcesWithout&) = delete;
    ~ResourcesWithout() { engine::files().setResourceRoot(real); }

private:
    /// Links all but the files left out, and the folders that hold none of them.
    void mirror(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        fs::create_directories(copy.path() / folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(real / folder)) {
            const fs::path name = folder / entry.path().filename();
            if (left.contains(name)) continue;
            // Paths are compared part by part: if json/a.json is left out, the folder json is a
            // prefix of it and holds one, while a folder js is not. With nothing left out, each
            // top entry is simply linked whole.
            const bool holdsOne = std::ranges::any_of(left, [&](const fs::path& file) {
                return std::mismatch(name.begin(), name.end(), file.begin(), file.end()).first == name.end();
            });
            // A folder with a gap must be a real one, since a link to it would show the missing
            // file again.
            if (holdsOne)
                mirror(name);
            else
                fs::create_symlink(entry.path(), copy.path() / name);
        }
    }

    std::filesystem::path real;
    std::set<std::filesystem::path> left;
    TemporaryFolder copy;
};

/// `a` and then `b`.
inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<int> times(int count, int result) {
    // The round brackets matter: times(5, 6) is five sixes, where braces would give a list of the
    // numbers 5 and 6.
    return std::vector<int>(count, result);
}
