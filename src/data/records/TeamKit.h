#pragma once

#include <string>

/// The colours that a team plays in, each as six hexadecimal digits.
struct TeamKit {
    std::string cap;
    std::string torso;
    std::string sleeves;
    std::string torsoTop;
    std::string torsoSide;
    std::string pads;
    std::string pants;
    std::string pantsSide;
};
