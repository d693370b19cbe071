/*
 * Wraps a skeleton node so that events in its animations can play sounds. init registers a single
 * engine listener, which passes each event to handleEvent; that plays a sound if the name asks for
 * one, then hands the event on to the custom listener, if there is one.
 */
#include "framework/widgets/MOXSkeletonAnimation.h"

#include "framework/KZSoundManager.h"

using namespace engine;

MOXSkeletonAnimation* MOXSkeletonAnimation::create(const std::string& a_strSkeletonFile,
                                                   const std::string& a_strAtlasFile, float a_fScale) {
    return makeInitialised<MOXSkeletonAnimation>(a_strSkeletonFile, a_strAtlasFile, a_fScale);
}

bool MOXSkeletonAnimation::init(const std::string& a_strSkeletonFile, const std::string& a_strAtlasFile,
                                float a_fScale) {
    if (!SkeletonNode::init(a_strSkeletonFile, a_strAtlasFile, a_fScale)) return false;
    setEventListener([this](int a_iTrack, const SkeletonEvent& a_event) { handleEvent(a_iTrack, a_event); });
    return true;
}

void MOXSkeletonAnimation::handleEvent(int a_iTrack, const SkeletonEvent& a_event) {
    constexpr std::string_view kSoundPrefix = "sfx_";
    // The name must be longer than the prefix, so a bare "sfx_" plays nothing, while "sfx_crowd"
    // plays "crowd".
    if (a_event.name.starts_with(kSoundPrefix) && a_event.name.size() > kSoundPrefix.size()) {
        const std::string sound = a_event.name.substr(kSoundPrefix.size());
        engine::log("Sound File Name = %s", sound.c_str());
        KZSoundManager::sharedManager()->playSoundEffect(sound);
    }
    // A copy, because a listener may replace itself.
    if (const CustomEventListener listener = m_customListener) listener(a_iTrack, a_event);
}
