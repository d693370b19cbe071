#pragma once

#include "framework/screens/MOXBaseLayer.h"

class AllStarPlayerData;

/// A star player as a row of a list: portrait, name, main skill, style and price. Placed by its lower left corner.
class MOXPlayerRecruitmentBar : public MOXBaseLayer {
public:
    /// The name of the panel that holds all that is seen of the row.
    static constexpr const char* kBackgroundName = "cell_bg_sprite";

    /// Shows the asking price, or else the price of re-signing.
    static MOXPlayerRecruitmentBar* create(bool a_bAskingPrice);
    bool init(bool a_bAskingPrice);
    /// The panel with the name strip above it.
    static engine::Size rowSize();

    void setupBarForPlayer(const AllStarPlayerData& a_star);
    /// The pictures of the portrait that `setupBarForPlayer` draws for `a_star`.
    static std::vector<std::string> picturesDrawn(const AllStarPlayerData& a_star);
    /// At fractions of the panel.
    void addUIElement(engine::Node* a_ptrNode, engine::Vec2 a_fractions, engine::Vec2 a_anchor);
    void disableForOffendedPlayer(int a_iOpacity);

private:
    bool m_bAskingPrice = true;
};

/// A star who has been offended twice will not be seen again in this round.
bool hasWalkedOff(const AllStarPlayerData& a_star);
