#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// A screen that is a scrolling list of star players, and asks before the player leaves it for good.
class StarListLayer : public MOXBaseLayer {
protected:
    void addTableView(float a_fWidth, float a_fScrollbarOffset, engine::TableView::Source a_source);
    void askToFinish(const std::string& a_strQuestion, std::function<void()> a_onYes);
    /// Reports through "BTN_next".
    void finish() { changeScreenButtonCallback(buttonNamed(kNextButton)); }

    engine::Ref<engine::TableView> m_ptrTable;
};
