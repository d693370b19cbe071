/*
 * Writes a dictionary with one entry, the step under `kFileKey`, as the partial-match file.
 */
#include "match_ui/toss/CoinTossStep.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

void CoinTossStep::save(const char* a_strStep) {
    engine::Dictionary* toss = engine::Dictionary::create();
    toss->setText(kFileKey, a_strStep);
    saveAsJson(toss, FileName::kPartialMatchData);
}
