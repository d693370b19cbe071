#include "shell/SavedMatch.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kCoinTossKey = "coin_toss_data";
constexpr const char* kNewCoinToss = "start_coin_toss";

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
    return saved && saved->contains(kCoinTossKey) ? SavedMatch::CoinToss : SavedMatch::Match;
}

std::string savedCoinTossStep() {
    const Dictionary* saved = readSavedMatch();
    const std::string step = saved ? saved->text(kCoinTossKey) : "";
    return step.empty() ? kNewCoinToss : step;
}

void saveNewCoinToss() {
    Dictionary* toss = Dictionary::create();
    toss->setText(kCoinTossKey, kNewCoinToss);
    saveAsJson(toss, FileName::kPartialMatchData);
}
