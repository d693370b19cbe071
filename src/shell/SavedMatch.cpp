/*
 * Tells from the partial-match file whether a match was left unfinished, and whether it stopped at
 * the toss. The toss key is the one sign that separates the two cases.
 */
#include "shell/SavedMatch.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match_ui/toss/CoinTossStep.h"

using namespace engine;

namespace {

bool isMatchSaved() {
    return doesFileExist(FileName::kPartialMatchData, true, false);
}

const Dictionary* readSavedMatch() {
    return isMatchSaved() ? parseJSONFileAsDict(FileName::kPartialMatchData, FileName::kPartialMatchData) : nullptr;
}

} // namespace

SavedMatch findSavedMatch() {
    if (!isMatchSaved()) return SavedMatch::None;
    const Dictionary* saved = readSavedMatch();
    return saved && saved->contains(CoinTossStep::kFileKey) ? SavedMatch::CoinToss : SavedMatch::Match;
}

std::string savedCoinTossStep() {
    const Dictionary* saved = readSavedMatch();
    const std::string step = saved ? saved->text(CoinTossStep::kFileKey) : "";
    // With no readable file the text is empty, and an empty value under the key is treated the
    // same way.
    return step.empty() ? CoinTossStep::kStart : step;
}

void saveNewCoinToss() {
    CoinTossStep::save(CoinTossStep::kStart);
}
