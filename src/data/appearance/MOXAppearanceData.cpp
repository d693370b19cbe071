/*
 * Turns the parsed table of avatar choices into eight lists, one per feature, each read from the
 * array under that feature's key.
 */
#include "data/appearance/MOXAppearanceData.h"

#include "data/records/RecordLists.h"

using namespace engine;

MOXAppearanceData* MOXAppearanceData::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXAppearanceData>(a_ptrInfo);
}

bool MOXAppearanceData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) return false;
    // Each feature is read on its own and init does not look at how much of a list was read, so a
    // null dictionary is the one input that makes it return false.
    const auto populateAppearanceFeatureList = [&](const char* a_strKey) {
        return readRecordsUntilFailure<MOXAppearanceModel>(a_ptrInfo->array(a_strKey));
    };
    m_skinTones = populateAppearanceFeatureList("skin_tones");
    m_colours = populateAppearanceFeatureList("color_options");
    m_hairStyles = populateAppearanceFeatureList("hair_styles");
    m_noses = populateAppearanceFeatureList("nose_styles");
    m_eyes = populateAppearanceFeatureList("eye_styles");
    m_moustaches = populateAppearanceFeatureList("moustache_styles");
    m_beards = populateAppearanceFeatureList("beard_styles");
    m_accessories = populateAppearanceFeatureList("accessory_styles");
    return true;
}
