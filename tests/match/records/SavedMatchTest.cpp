/*
 * Saves matches, loads them back and checks what comes out, from sound files and from damaged
 * ones. A test plays to the moment it needs, has the save written by an event, in some cases edits
 * the file's JSON, and calls resume(), which puts the loaded match in place of the running one or
 * returns null. What is to be compared with the loaded match must therefore be read before
 * resume().
 */
#include "match/MatchTest.h"

using namespace engine;
using enum coin_toss_result;

class SavedMatch : public MatchTest {
protected:
    static void save() { events().dispatch(EventName::kSaveMatchData); }
    // The text "true" marks a save for the background, which is written only in mid-over; the
    // plain event also saves at the end of an over or before the first ball.
    static void saveForBackground() { events().dispatch(EventName::kSaveMatchData, String::create("true")); }

    /// Everything that decides how the match goes on.
    std::string state() const {
        // Player ids are added to the saved JSON in list order, so two matches with the same score
        // but a different batting or bowling order do not compare as equal.
        std::string text = getStyledJsonStringForData(match->toPartialMatchDictionary());
        for (const Team* team : {match->getUserTeam(), match->getOppositionTeam()})
            for (const Team::Players* list : {&team->getBatsmenList(), &team->getSelectedBowlingOrderList()})
                for (const Player* player : *list) text += idOf(player);
        return text + format("%s %s %s %d %d", strikerId().c_str(), idOf(people().getNonStrikerBatsman()).c_str(),
                             idOf(people().getCurrentBowler()).c_str(), controller().isUserBatting(),
                             static_cast<int>(controller().getInningsType()));
    }
};

TEST_F(SavedMatch, ResumesToTheSameStateAfterEveryBall) {
    for (coin_toss_result toss : {UserBatsFirst, UserBowlsFirst}) {
        start(toss);
        // Openers from down the order would expose a resume that falls back on the first two in
        // the list.
        people().selectOpeners(7, 3);
        while (true) {
            bowl({engine::random().pick(std::array{W, 0, 1, 2, 3, 4, 6})});
            if (controller().isMatchCompleted()) break;
            if (controller().isInningsCompleted()) controller().switchInnings();
            controller().getOversCompleted();
            events().dispatch(MatchEvent::kOverCompleted);
            save();
            const std::string before = state();
            ASSERT_TRUE(resume());
            ASSERT_EQ(state(), before);
        }
    }
}

TEST_F(SavedMatch, ASingleStillOnTheBannerHasChangedEndsInTheFile) {
    start();
    bowl({0});
    // These two steps put the single into the figures but leave the batsmen where they stood, as
    // while the run's banner is showing.
    controller().updateInningsStats(1);
    people().updateTeamData(1);
    saveForBackground();
    EXPECT_EQ(strikerId(), "H0") << "the running match changes ends after the banner";
    resume();
    EXPECT_EQ(strikerId(), "H1");
}

TEST_F(SavedMatch, SavedBetweenTheInningsItOpensTheChaseOnce) {
    const int& reported = count(MatchEvent::kOverCompleted);
    for (const char* phase : {"first_innings_completed", "tea"}) {
        start();
        // Eleven balls, all out for 4: one full over and five balls of the next. Being in mid-over
        // is what lets the background save through; the edit below then moves the phase to the
        // break.
        bowl(std::vector{4} + times(10, W));
        saveForBackground();
        Dictionary* saved = savedMatch();
        saved->setText("match_phase", phase);
        writeSave(FileName::kPartialMatchData, getStyledJsonStringForData(saved));

        // The counter runs on through both phases, so each pass measures from its own start.
        const int before = reported;
        ASSERT_TRUE(resume());
        EXPECT_EQ(reported - before, 1) << "the unfinished last over";
        EXPECT_EQ(match->getProgress().m_overs.m_iBattingPlay, 1);
        EXPECT_EQ(controller().getCurrentMatchPhase(), match_phase::SecondInnings);
        EXPECT_EQ(controller().getTargetScore(), 5);
        EXPECT_EQ(strikerId(), "A0");
        EXPECT_EQ(controller().getInningsType(), innings_type::AutoPlay);
        EXPECT_EQ(match->getFirstInningsData()->getAllOversData().size(), 2U);
    }
}

TEST_F(SavedMatch, AFinishedMatchEndsAtOnceAndIsNotSavedAgain) {
    start();
    playInnings({});
    controller().switchInnings();
    // The first innings made 0, so this single already wins the chase.
    bowl({1});
    save();
    resume();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]->getMatchOutcome(), "BY 10 WICKETS");

    events().dispatch(EventName::kDeleteMatchData);
    // One ball into an over a background save would normally be written, so it is the finished
    // match that stops this one.
    saveForBackground();
    EXPECT_EQ(savedMatch(), nullptr);
}

TEST_F(SavedMatch, GoingToTheBackgroundSavesOnlyInMidOver) {
    saveForBackground(); // There is no match yet.
    start();
    saveForBackground();
    // Six balls complete the over, so the next save is refused as well; the seventh ball is what
    // opens the way.
    bowl(times(6, 0));
    saveForBackground();
    EXPECT_EQ(savedMatch(), nullptr);
    bowl({0});
    saveForBackground();
    EXPECT_NE(savedMatch(), nullptr);
}

TEST_F(SavedMatch, ADamagedFileFailsTheResumeAndIsDeleted) {
    start();
    playInnings({4});
    controller().switchInnings();
    bowl({1, W});
    save();
    const std::string sound = readSave(FileName::kPartialMatchData);

    const auto inner = [](Dictionary* file) { return file->dictionary("match_start_data"); };
    const auto setInChase = [&](const char* key, const char* value) {
        // Captured by value, because the returned function runs after this call's key and value
        // are gone.
        return [=](Dictionary* file) { inner(file)->dictionary("second_innings_data")->setText(key, value); };
    };
    // Each change leaves readable JSON with one thing lost, contradictory or out of range. With
    // eleven players the indices run from 0 to 10, so a batsmanIndex of 11 is one too far, as are
    // 11 wickets where ten end an innings.
    const std::function<void(Dictionary*)> damages[] = {
        [](Dictionary* file) { file->remove("match_phase"); },
        [](Dictionary* file) { file->setText("match_phase", "coin_toss"); },
        [](Dictionary* file) { file->setText("match_start_data", "lost"); },
        [&](Dictionary* file) { inner(file)->remove("opponent_team"); },
        [&](Dictionary* file) { inner(file)->dictionary("user_team")->array("players_list")->removeAt(3); },
        [&](Dictionary* file) { inner(file)->setText("is_user_batting_first", "false"); },
        setInChase("batsmanIndex", "11"),
        setInChase("nonStrikerIndex", "-1"),
        setInChase("currentBowlerIndex", "99"),
        setInChase("previousBowlerIndex", "-2"),
        setInChase("wicketsFallen", "11"),
        setInChase("overCompleted", "-3"),
        setInChase("inningsTarget", "-1"),
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        // Parsed afresh from the sound text, so that the damages do not add up and each must fail
        // the resume by itself.
        Dictionary* file = convertJsonStringToDictionary(sound);
        damage(file);
        writeSave(FileName::kPartialMatchData, getStyledJsonStringForData(file));
        EXPECT_EQ(resume(), nullptr);
        EXPECT_EQ(readSave(FileName::kPartialMatchData), "");
    }
    writeSave(FileName::kPartialMatchData, sound.substr(0, sound.size() / 2));
    EXPECT_EQ(resume(), nullptr);
}

TEST_F(SavedMatch, ANumberBeyondWhatAMatchCanHoldIsBounded) {
    start();
    playInnings({4});
    controller().switchInnings();
    bowl({1});
    save();
    Dictionary* file = savedMatch();
    Dictionary* chase = file->dictionary("match_start_data")->dictionary("second_innings_data");
    // This is one below the largest 32-bit int, so two more runs would overflow if loading did not
    // cut the score down.
    chase->setText("inningsScore", "2147483646");
    writeSave(FileName::kPartialMatchData, getStyledJsonStringForData(file));

    ASSERT_NE(resume(), nullptr);
    EXPECT_THAT(match->getSecondInningsData()->getInningsScore(), testing::Le(kMostCountedInMatch));
    ASSERT_EQ(results.size(), 1U) << "the target is passed";

    // In the chase a negative target refuses the whole file. In a first innings, which has nothing
    // to chase, the next test expects it to be read as no target.
    chase->setText("inningsTarget", "-2147483648");
    writeSave(FileName::kPartialMatchData, getStyledJsonStringForData(file));
    EXPECT_EQ(resume(), nullptr);
}

TEST_F(SavedMatch, ATargetThatNoMatchCanHaveReadsAsNone) {
    start();
    bowl({1});
    save();
    Dictionary* file = savedMatch();
    Dictionary* first = file->dictionary("match_start_data")->dictionary("first_innings_data");
    for (const char* target : {"-2147483648", "-3", "0"}) {
        first->setText("inningsTarget", target);
        writeSave(FileName::kPartialMatchData, getStyledJsonStringForData(file));
        ASSERT_NE(resume(), nullptr) << target;
        EXPECT_EQ(match->getFirstInningsData()->getTargetScore(), kNoTarget) << target;
    }
}

TEST_F(SavedMatch, ACaptainWithoutALastNameCanResume) {
    home->getTeamCaptain()->setCaptainName("Ravi", "");
    start();
    save();
    EXPECT_NE(resume(), nullptr);
}
