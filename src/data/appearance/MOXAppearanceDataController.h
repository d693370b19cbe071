#pragma once

#include "data/appearance/MOXAppearanceData.h"

/// Loads the avatar editor's choices.
class MOXAppearanceDataController {
public:
    MOXAppearanceDataController();

    /// Null when the table could not be read.
    MOXAppearanceData* getAppearanceData() const { return m_ptrAppearanceData.get(); }

private:
    engine::Ref<MOXAppearanceData> m_ptrAppearanceData;
};
