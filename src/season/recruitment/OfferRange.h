#pragma once

#include <algorithm>

/// The player's offer to a star, and the limits within which it can still move.
class OfferRange {
public:
    OfferRange() = default;
    OfferRange(int a_iAskingPrice, int a_iStep)
        : m_iStep(a_iStep),
          m_iMaximum(a_iAskingPrice),
          m_iOffer(std::max(a_iAskingPrice - kOpeningSteps * a_iStep, 0)) {}

    int offer() const { return m_iOffer; }
    bool canRaise() const { return m_iOffer < m_iMaximum; }
    bool canLower() const { return m_iOffer > m_iMinimum; }

    /// Up, or down for a negative count.
    void move(int a_iSteps) { m_iOffer = std::clamp(m_iOffer + a_iSteps * m_iStep, m_iMinimum, m_iMaximum); }
    /// The next offer must be a step better than this one.
    void refused() {
        move(1);
        m_iMinimum = m_iOffer;
    }
    void fixAt(int a_iPrice) { m_iOffer = m_iMinimum = m_iMaximum = a_iPrice; }

private:
    static constexpr int kOpeningSteps = 3;

    int m_iStep = 0;
    int m_iMinimum = 0;
    int m_iMaximum = 0;
    int m_iOffer = 0;
};
