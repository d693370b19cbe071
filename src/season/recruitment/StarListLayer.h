#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// A screen that is a scrolling list of star players.
class StarListLayer : public MOXBaseLayer {
protected:
    void addTableView(float a_fWidth, float a_fScrollbarOffset, engine::TableView::Source a_source);
    /// Reports through "BTN_next".
    void finish() { changeScreenButtonCallback(buttonNamed(kNextButton)); }

    engine::Ref<engine::TableView> m_ptrTable;
};
