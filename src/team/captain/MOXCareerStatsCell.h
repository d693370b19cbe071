#pragma once

#include "team/captain/CaptainScreen.h"

class MOXCaptainCareerStatsModel;

/// A panel with the captain, his career totals and his awards. It stands on the bottom edge of the layout box.
class MOXCareerStatsCell : public CaptainScreen {
public:
    static MOXCareerStatsCell* create(const MOXCaptainCareerStatsModel* a_ptrCareer);
    bool init(const MOXCaptainCareerStatsModel* a_ptrCareer);
};
