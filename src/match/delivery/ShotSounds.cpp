/*
 * Loads the shot sound table once, on construction, and answers lookups by sequence and frame from
 * the resulting map.
 */
#include "match/delivery/ShotSounds.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

ShotSounds::ShotSounds() {
    const Dictionary* table = parseJSONFileAsDict(FileName::kShotSounds);
    const Array* shots = table ? table->array("shot_results") : nullptr;
    if (!shots) return;
    // A shot without sounds is left out, and a later shot of the same name replaces an earlier
    // one.
    for (const Dictionary* shot : shots->all<Dictionary>())
        if (Dictionary* sounds = shot->dictionary("sounds")) m_soundsBySequence[shot->text("shot")] = sounds;
}

std::string ShotSounds::soundAt(const std::string& a_strSequence, int a_iFrame) const {
    const auto sounds = m_soundsBySequence.find(a_strSequence);
    return sounds == m_soundsBySequence.end() ? "" : textOf(sounds->second->find(a_iFrame));
}
