#pragma once

#include <functional>
#include <string>

#include "skeleton/SkeletonNode.h"

/// A skeleton whose animations can play sounds: an event named "sfx_" and a sound's name plays that sound.
class MOXSkeletonAnimation : public engine::SkeletonNode {
public:
    using CustomEventListener = std::function<void(int a_iTrack, const engine::SkeletonEvent& a_event)>;

    static MOXSkeletonAnimation* create(const std::string& a_strSkeletonFile, const std::string& a_strAtlasFile,
                                        float a_fScale = 1);
    bool init(const std::string& a_strSkeletonFile, const std::string& a_strAtlasFile, float a_fScale = 1);

    /// Hears every event, those that play a sound included.
    void setCustomEventListener(CustomEventListener a_listener) { m_customListener = std::move(a_listener); }

private:
    void handleEvent(int a_iTrack, const engine::SkeletonEvent& a_event);

    CustomEventListener m_customListener;
};
