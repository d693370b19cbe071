/*
 * Draws one segment with its icon, its name and a prize hidden until reveal. A mystery's prize is
 * a currency picture and an amount, filled in at the reveal, while a skill's is a fixed picture.
 * The two cases are told apart later by m_ptrCurrency, which is set for a mystery only. conceal
 * brings back the hidden state, and the constructor ends with it.
 */
#include "economy/rewards/SpinWheelSegment.h"

#include "economy/PriceTag.h"
#include "framework/support/Labels.h"
#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

struct Look {
    const char* segment;
    const char* icon;
    const char* name;
};

/// By `SpinWheelRewardType`.
constexpr Look kLooks[] = {{"spinwheel_segment_batting.png", "ICON_batting_spinwheel.png", "Batting"},
                           {"spinwheel_segment_bowling.png", "ICON_bowling_spinwheel.png", "Bowling"},
                           {"spinwheel_segment_fielding.png", "ICON_fielding_spinwheel.png", "Fielding"},
                           {"spinwheel_segment_mystery.png", "ICON_mystery_spinwheel.png", "Mystery"}};

// A share of the segment's height, measured from the hub; the icon and the prize are both centred
// here.
constexpr float kFaceHeight = 0.67F;
/// Between the hub and the face, so that the prize that takes the icon's place leaves the name in view.
constexpr float kNameHeight = 0.34F;
constexpr float kNameOutline = 5;
constexpr float kRevealSeconds = 0.5F;
constexpr float kRevealEase = 0.5F;
constexpr float kAmountOutline = 5;
/// Where the amount starts, from the icon's left edge, in widths of the icon.
constexpr float kAmountAfterIcon = 0.9F;
constexpr const char* kInkHex = "101a3d";
constexpr const char* kMysteryCurrency = "HUD_cash.png";
constexpr const char* kSkillPrize = "MSG_1skillpoint_spinwheel.png";

} // namespace

SpinWheelSegment::SpinWheelSegment(SpinWheelRewardType a_eReward) : m_eReward(a_eReward) {
    // The enum's value is the index, so the rows must stay in the enum's order and a new reward
    // needs a row.
    const Look& look = kLooks[static_cast<int>(a_eReward)];
    setImage(look.segment);
    // The middle of the bottom edge, so the wheel can place every segment at the hub and only
    // rotate it.
    setAnchor({0.5F, 0});
    m_ptrIcon = Sprite::create(look.icon);
    addOnFace(m_ptrIcon, "reward_icon_sp");
    // Kept beside the prize: once "+1 SKILL POINT" takes the icon's place, nothing else says which skill it is for.
    Label* name = createLabel(look.name, FontSize::Title3, FontStyle::Italic, kWhite);
    name->setName("reward_name_label");
    name->setOutline(convertToColorFromHEX(kInkHex), kNameOutline);
    name->setAnchor(anchor::kCentre);
    name->setPosition(size().at(0.5F, kNameHeight));
    addChild(name);

    if (a_eReward == SpinWheelRewardType::Mystery) {
        m_ptrCurrency = Sprite::create(kMysteryCurrency);
        m_ptrCurrency->setName("mystrey_currency_sp");
        m_ptrCurrency->setAnchor({0, 0.5F});
        // A placeholder until reveal sets the real amount.
        m_ptrAmount = createLabel("00", FontSize::Title2, FontStyle::Plain, kWhite);
        m_ptrAmount->setName("reward_value_label");
        m_ptrAmount->setOutline(kBlack, kAmountOutline);
        m_ptrAmount->setAnchor({0, 0.5F});
        // An empty node that groups the picture and the amount, so that they show, hide and scale
        // as one.
        m_ptrPrize = Node::create();
        m_ptrPrize->addChild(m_ptrCurrency);
        m_ptrPrize->addChild(m_ptrAmount);
        addOnFace(m_ptrPrize, "mystrey_reward_sp");
    } else {
        m_ptrPrize = Sprite::create(kSkillPrize);
        addOnFace(m_ptrPrize, "reward_msg_icon");
    }
    conceal();
}

// Uses the segment's own size, so the segment's image has to be set first.
void SpinWheelSegment::addOnFace(Node* a_ptrNode, const char* a_strName) {
    a_ptrNode->setName(a_strName);
    a_ptrNode->setAnchor(anchor::kCentre);
    a_ptrNode->setPosition(size().at(0.5F, kFaceHeight));
    addChild(a_ptrNode);
}

void SpinWheelSegment::reveal(const MysteryPrize& a_prize) {
    // Skills have no currency node, so their fixed picture needs no filling in.
    if (m_ptrCurrency) {
        m_ptrCurrency->setImage(getCurrencyImageForCurrencyType(a_prize.m_eCurrency));
        m_ptrAmount->setText(formatNumberByAddingCommas(a_prize.m_iAmount));
        // Measured after the new picture and text are set, as both may change the widths.
        const Size icon = m_ptrCurrency->size();
        // The group is centred on the face by its size, which has to follow the amount's length.
        m_ptrPrize->setSize({icon.width + m_ptrAmount->width(), icon.height});
        m_ptrCurrency->setPosition(0, icon.height / 2);
        // For an icon 100 wide the amount starts at 90, overlapping the picture's edge by 10.
        m_ptrAmount->setPosition(kAmountAfterIcon * icon.width, icon.height / 2);
    }
    // The icon shrinks away over the same half second in which the prize swells to 1.2 and settles
    // at 1.
    m_ptrIcon->run(act::easeIn(act::scaleTo(kRevealSeconds, 0), kRevealEase));
    m_ptrPrize->setVisible(true);
    m_ptrPrize->run(act::easeIn(
        act::sequence({act::scaleTo(kRevealSeconds / 2, 1.2F), act::scaleTo(kRevealSeconds / 2, 1)}), kRevealEase));
}

void SpinWheelSegment::conceal() {
    // A shrink still running would go on scaling the icon down after the reset below.
    m_ptrIcon->stopAllActions();
    m_ptrIcon->setScale(1);
    m_ptrPrize->setVisible(false);
}
