#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// A screen that is a scrolling list of star players.
class StarListLayer : public MOXBaseLayer {
protected:
    void addTableView(float a_fWidth, float a_fScrollbarOffset, engine::TableView::Source a_source);
    /// Reloads the list; only a list longer than its view fades out at the foot, to say that there is more below.
    void reloadTable();
    /// Reports through "BTN_next".
    void finish() { changeScreenButtonCallback(buttonNamed(kNextButton)); }

    engine::Ref<engine::TableView> m_ptrTable;

private:
    void showFadeIfListOverflows();

    engine::Sprite* m_ptrFade = nullptr;
};
