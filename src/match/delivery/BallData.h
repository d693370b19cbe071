#pragma once

#include "engine/Engine.h"

/// One delivery: the frames that time it, which side hits it, and the animations of each way it can end.
/// Frames count from the first of the delivery's sequence. Each read of a list draws one of its names at random.
class BallData : public engine::Object {
public:
    using Names = std::vector<std::string>;

    /// In a button list: this button hits the delivery.
    static constexpr std::string_view kHit = "hit";
    /// In the right-button list: left alone, the ball strikes the batsman and he falls on his wicket.
    static constexpr std::string_view kHeadBlow = "body_blow_head";
    /// In the no-button list: left alone, the ball passes the batsman.
    static constexpr std::string_view kMiss = "miss";
    /// In the wrong-button list: a blow on the body is not leg before wicket.
    static constexpr std::string_view kNotOut = "not_out";

    struct Reading;

    /// Touches nothing but the definition, so that a worker thread may read a matrix.
    static Reading read(const engine::Dictionary& a_definition);
    /// Null, with a line in the log, when a list that play needs is missing or empty.
    static BallData* create(Reading a_reading);
    static BallData* create(const engine::Dictionary* a_ptrDefinition);

    int getBallCode() const { return m_iBallCode; }
    int getBallBounce() const { return m_iBounce; }
    int getBallToStumps() const { return m_iToStumps; }
    int getSweetSpot() const { return m_iSweetSpot; }
    int getTimingWindowStart() const { return m_iWindowStart; }
    /// The frame on which the ball reaches the bat. A tap counts only before it.
    int getTimingWindowEnd() const { return m_iWindowEnd; }
    bool isBallGoingToHitStumps() const { return m_bHitsStumps; }

    // What the delivery is, in words; nothing in play reads them.
    const std::string& getBallStyle() const { return m_strStyle; }
    const std::string& getBallPace() const { return m_strPace; }
    const std::string& getBallLength() const { return m_strLength; }
    const std::string& getBallLine() const { return m_strLine; }
    const std::string& getBallMovement() const { return m_strMovement; }

    const std::string& getShotOnLeftButton() const { return draw(m_leftButton); }
    const std::string& getShotOnRightButton() const { return draw(m_rightButton); }
    const std::string& getBallAnimaitonOnNoButton() const { return draw(m_noButton); }
    const std::string& getShotOnIncorrectButton() const { return draw(m_incorrectButton); }
    const std::string& getShotOnBadTiming() const { return draw(m_badTiming); }
    const std::string& getShotOnWrongButton() const { return draw(m_wrongButton); }
    const std::string& getLoftedShot() const { return draw(m_lofted); }
    /// Empty when the delivery has no stylish stroke.
    const std::string& getLoftedStylishShot() const { return draw(m_loftedStylish); }
    const std::string& getGroundShot() const { return draw(m_ground); }
    const std::string& getTailEnderShot() const { return draw(m_tailEnder); }
    // Kept with the delivery, though the match has neither a flair nor a defensive stroke. Empty when not given.
    const std::string& getFlairShot() const { return draw(m_flair); }
    const std::string& getDefensiveShot() const { return draw(m_defensive); }
    const Names& getLoftedStylishShotsArray() const { return m_loftedStylish; }

    /// Whether that button, as the batsman sees it, always hits this delivery. Draws nothing.
    bool isHitByLeftButton() const;
    bool isHitByRightButton() const;

    /// Empty for an empty list.
    static const std::string& draw(const Names& a_names);

private:
    std::string m_strStyle;
    std::string m_strPace;
    std::string m_strLength;
    std::string m_strLine;
    std::string m_strMovement;
    Names m_leftButton;
    Names m_rightButton;
    Names m_noButton;
    Names m_incorrectButton;
    Names m_badTiming;
    Names m_wrongButton;
    Names m_lofted;
    Names m_loftedStylish;
    Names m_ground;
    Names m_flair;
    Names m_defensive;
    Names m_tailEnder;
    int m_iBallCode = 0;
    int m_iBounce = 0;
    int m_iToStumps = 0;
    int m_iSweetSpot = 0;
    int m_iWindowStart = 0;
    int m_iWindowEnd = 0;
    bool m_bHitsStumps = false;
};

/// A delivery as its definition in a matrix gives it.
struct BallData::Reading {
    BallData ball;
    /// The first list that play needs and the definition lacks or leaves empty, for which it is left out.
    const char* missing = nullptr;
};
