#pragma once

#include <string>

#include "match/actors/Actor.h"

/// A fielder in the bowling side's colours. Whatever he does, he goes back to standing afterwards.
class Fielder : public Actor {
public:
    static Fielder* create(float a_fScale);
    bool init(float a_fScale);

    void setToDefaultPose();
    /// Plays once what he is doing is over.
    void playFielderAnimation(const std::string& a_strAnimation);
    void playAppealAnimation(float a_fDelay);
    void colorFielder();
};
