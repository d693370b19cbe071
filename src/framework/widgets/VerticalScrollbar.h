#pragma once

#include "engine/Engine.h"

/// Shows how far a scroll view or table is scrolled. Add it to the view's parent.
class VerticalScrollbar : public engine::Node {
public:
    /// The bar's right edge lies `a_fOffsetX` right of the view's.
    static VerticalScrollbar* create(engine::ScrollView* a_ptrView, float a_fOffsetX);
    bool init(engine::ScrollView* a_ptrView, float a_fOffsetX);

protected:
    void update(float a_fSeconds) override;

private:
    engine::Ref<engine::ScrollView> m_ptrView;
    engine::Ref<engine::Node> m_ptrBar;
    float m_fOffsetX = 0;
};
