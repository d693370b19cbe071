#pragma once

#include "engine/Engine.h"

/// Walks a new player through his first two hits: the ball stops, and all goes dark but for the button to tap. In any
/// other match it does nothing.
class MOXTutorialOverlayLayer : public engine::Layer {
public:
    MOXTutorialOverlayLayer();
    static MOXTutorialOverlayLayer* create() { return engine::make<MOXTutorialOverlayLayer>(); }

    /// Takes the next step: when play begins, when the ball stops, and when the player taps.
    void updateState();

private:
    enum class Step { NotStarted, WaitingForFirstBall, HitLeft, WaitingForSecondBall, HitRight };

    void hidePrompts();
    void blockAllTouchesToGamePlay();
    void setTapBtnsVisibility(bool a_bVisible);
    void setWaitForItVisibility(bool a_bVisible) { m_ptrWaitTitle->setVisible(a_bVisible); }
    void setDarkOverlayVisibility(bool a_bVisible) { m_ptrDarkOverlay->setVisible(a_bVisible); }
    void setHitLeftMessageVisibility(bool a_bVisible) { m_ptrHitLeftTitle->setVisible(a_bVisible); }
    void setHitRightMessageVisibility(bool a_bVisible) { m_ptrHitRightTitle->setVisible(a_bVisible); }
    /// A slow pulse, or none.
    void animateWaitForIt(bool a_bAnimate);

    Step m_eStep = Step::NotStarted;
    engine::Node* m_ptrDarkOverlay = nullptr;
    engine::Node* m_ptrWaitTitle = nullptr;
    engine::Node* m_ptrHitLeftTitle = nullptr;
    engine::Node* m_ptrHitRightTitle = nullptr;
};
