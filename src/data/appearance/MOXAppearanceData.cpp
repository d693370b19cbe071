#include "data/appearance/MOXAppearanceData.h"

#include "data/records/RecordLists.h"

using namespace engine;

MOXAppearanceData* MOXAppearanceData::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXAppearanceData>(a_ptrInfo);
}

bool MOXAppearanceData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) return false;
    const auto choices = [&](const char* a_strKey) {
        return readRecordsUntilFailure<MOXAppearanceModel>(a_ptrInfo->array(a_strKey));
    };
    m_skinTones = choices("skin_tones");
    m_colours = choices("color_options");
    m_hairStyles = choices("hair_styles");
    m_noses = choices("nose_styles");
    m_eyes = choices("eye_styles");
    m_moustaches = choices("moustache_styles");
    m_beards = choices("beard_styles");
    m_accessories = choices("accessory_styles");
    return true;
}
