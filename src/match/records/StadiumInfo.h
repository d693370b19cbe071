#pragma once

#include <string>

/// The pictures and sounds of the ground a match is played on. The defaults are the league's one stadium.
struct StadiumInfo {
    std::string m_strBallColour = "white";
    std::string m_strPitchAsset = "BG_pitch_01.png";
    std::string m_strFenceAsset = "BG_fence_01.png";
    std::string m_strStumpsAsset = "STUMPS.png";
    std::string m_strSightScreenAsset = "Blank.png";
    std::string m_strFieldAsset = "BG_field_01.png";
    std::string m_strBackgroundAsset = "BG_stadium_02.png";
    std::string m_strCheerSound = "cheering_large";
    std::string m_strAmbientSound = "ambient_large";
    std::string m_strCheerOnSixSound = "cheering_T20";
    std::string m_strCheerOnFourSound = "cheering_large";
};
