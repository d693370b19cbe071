#pragma once

#include "engine/Engine.h"

/// The sounds that go with the ball's flight after the bat, by sequence and frame.
class ShotSounds {
public:
    ShotSounds();

    /// The effect's name; empty for a silent frame.
    std::string soundAt(const std::string& a_strSequence, int a_iFrame) const;

private:
    std::map<std::string, engine::Ref<engine::Dictionary>> m_soundsBySequence;
};
