#pragma once

#include "engine/Engine.h"

/// Carries one node of a `MOXDragView`, and takes over its size and place.
class DragViewCell : public engine::Node {
public:
    DragViewCell(engine::Node* a_ptrChild, int a_iBatOrder) : m_ptrChild(a_ptrChild), m_iBatOrder(a_iBatOrder) {
        setSize(a_ptrChild->size());
        setAnchor(a_ptrChild->anchor());
        setPosition(a_ptrChild->position());
        a_ptrChild->setAnchor(engine::anchor::kCentre);
        a_ptrChild->setPosition(size().centre());
        addChild(a_ptrChild);
        engine::log("CONSTRUCTOR finished DragViewCell");
    }
    ~DragViewCell() override { engine::log("DESTRUCTOR finished DragViewCell"); }

    engine::Node* getCellChild() const { return m_ptrChild; }
    /// The cell's first slot, counted from 1, until the grid's delegate changes it.
    int getBatOrder() const { return m_iBatOrder; }
    void setBatOrder(int a_iBatOrder) { m_iBatOrder = a_iBatOrder; }

private:
    engine::Ref<engine::Node> m_ptrChild;
    int m_iBatOrder;
};
