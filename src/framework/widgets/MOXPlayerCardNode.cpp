#include "framework/widgets/MOXPlayerCardNode.h"

#include <array>

#include "data/records/CPlayerData.h"
#include "framework/EventNames.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/PlayerTexts.h"
#include "match/records/Player.h"
#include "team/avatar/MOXAvatarAnimationLayer.h"

using namespace engine;

namespace {

/// What differs between the types of card, besides their skills. Places are fractions of the panel.
struct CardStyle {
    const char* panel;
    Vec2 avatarAt;
    float avatarScale;
    // The centre of the name, as a fraction of the width.
    float nameX;
    // Zero for the types that keep no batting icon, where a special bat is never shown.
    float specialBatScale;
};

/// By `PlayerCardType`.
constexpr std::array<CardStyle, 5> kStyles{{
    {"PANEL_player_card.png", {0.16, 0.25}, 0.72F, 0.64F, 0.22F},
    {"PANEL_player_default_small.png", {0.17, 0.22}, 0.48F, 0.5F, 0},
    {"PANEL_player_team_small.png", {0.17, 0.22}, 0.48F, 0.55F, 0},
    {"PANEL_player_team_end_over_small.png", {0.17, 0.22}, 0.48F, 0.55F, 0.15F},
    {"PANEL_player_team_end_over_small.png", {0.17, 0.22}, 0.48F, 0.55F, 0},
}};

constexpr float kHeaderY = 0.86F;
constexpr int kMaxFullNameLength = 16;
/// The team and end-of-over cards shrink a long name to this share of their width.
constexpr float kFittedNameWidth = 0.6F;
constexpr Color kEndOfOverStyleColor = Color::fromRgb(0xA0DCFF);

constexpr const char* kBattingIcon = "ICON_skill_batting.png";
constexpr const char* kBowlingIcon = "ICON_skill_bowling.png";
constexpr const char* kFieldingIcon = "ICON_skill_fielding.png";
constexpr const char* kStarIcon = "ICON_star_player_black.png";
constexpr const char* kCaptainBadge = "IMAGE_captain.png";
/// Icons are placed clear of the widest value.
constexpr const char* kWidestSkill = "10";

const CardStyle& styleOf(PlayerCardType a_eType) {
    return kStyles.at(static_cast<std::size_t>(a_eType));
}

// Lets the caller set a value without knowing whether this type of card has a label for it.
void showIfPresent(Label* a_ptrLabel, const std::string& a_strText) {
    if (a_ptrLabel) a_ptrLabel->setText(a_strText);
}

} // namespace

MOXPlayerCardNode* MOXPlayerCardNode::create(PlayerCardType a_eType) {
    return makeInitialised<MOXPlayerCardNode>(a_eType);
}

bool MOXPlayerCardNode::init(PlayerCardType a_eType) {
    // Has to come first, since styleOf throws for a type beyond the table.
    if (static_cast<std::size_t>(a_eType) >= kStyles.size()) return false;
    m_eType = a_eType;
    m_ptrPanel = Sprite::create(styleOf(a_eType).panel);
    if (!m_ptrPanel) return false;

    m_ptrPanel->setAnchor(anchor::kBottomLeft);
    addChild(m_ptrPanel);
    // Needed before anything is built, because the fractions are turned into positions through the
    // card's own size.
    setSize(m_ptrPanel->size());
    setPlacedByAnchor(true);

    buildHeader();
    switch (a_eType) {
        case PlayerCardType::Large: buildLargeCard(); break;
        case PlayerCardType::SmallDefault:
        case PlayerCardType::SmallTeam: buildSmallCard(); break;
        case PlayerCardType::EndOfOverBatting:
        case PlayerCardType::EndOfOverBowling: buildEndOfOverCard(); break;
    }
    return true;
}

void MOXPlayerCardNode::buildHeader() {
    const CardStyle& style = styleOf(m_eType);
    const bool isLarge = m_eType == PlayerCardType::Large;

    m_ptrAvatarPlaceholder = Node::create();
    m_ptrAvatarPlaceholder->setName(kAvatarPlaceholderName);
    m_ptrAvatarPlaceholder->setScale(style.avatarScale);
    place(m_ptrAvatarPlaceholder, anchor::kBottomLeft, size().at(style.avatarAt.x, style.avatarAt.y));

    m_ptrName = addLabel("", isLarge ? FontSize::Title3 : FontSize::Body4, FontStyle::Plain, kBlack, anchor::kCentre,
                         {style.nameX, kHeaderY});
    // The place is provisional: showName moves the star once the width of the name is known.
    m_ptrStar = addIcon(kStarIcon, isLarge ? 1 : 0.5F, m_ptrName->position());
    m_ptrStar->setVisible(false);

    // Relies on the order of the types: SmallTeam and those after it get the label. Only on
    // SmallTeam does showBatOrder fill it.
    if (m_eType >= PlayerCardType::SmallTeam) {
        m_ptrBatOrder = addLabel("", FontSize::Body4, FontStyle::Display, kBlack, anchor::kCentre, {0.085, kHeaderY});
        m_ptrBatOrder->setName(kBatOrderName);
    }
}

void MOXPlayerCardNode::buildLargeCard() {
    m_ptrCaptainBadge = addIcon(kCaptainBadge, 1, size().at(0.15F, 0.25F));
    m_ptrCaptainBadge->setAnchor(anchor::kBottomLeft);
    m_ptrCaptainBadge->setVisible(false);

    const auto addCaption = [this](const char* a_strText, Vec2 a_fractions) {
        return addLabel(a_strText, FontSize::Body3, FontStyle::Italic, kWhite, anchor::kLeft, a_fractions);
    };
    const auto addDetailUnder = [this](const Label* a_ptrCaption, const char* a_strText, float a_fY) {
        // Centres the detail under its caption. The caption's middle is a position, and addLabel
        // wants a fraction, hence the division by the width.
        const float x = a_ptrCaption->boundingBox().centre().x / width();
        return addLabel(a_strText, FontSize::Body4, FontStyle::Italic, kGrey, anchor::kCentre, {x, a_fY});
    };
    m_ptrBatHand = addDetailUnder(addCaption("BATTING", {0.51, 0.69}), "right hand", 0.6F);
    m_ptrBowlStyle = addDetailUnder(addCaption("BOWLING", {0.49, 0.47}), "fast", 0.38F);
    addCaption("FIELDING", {0.47, 0.2});

    const auto addValue = [this](Vec2 a_fractions) {
        return addLabel(kWidestSkill, FontSize::Body1, FontStyle::Plain, kWhite, anchor::kRight, a_fractions);
    };
    const auto addIconBefore = [this](const Label* a_ptrValue, const char* a_strImage) {
        // The value is anchored at its right, so its position less its width is its left edge,
        // where the icon ends: a value 40 wide at 300 puts that at 260. This must be measured with
        // the widest text still in place, as the icon does not move when a shorter value is shown.
        return addIcon(a_strImage, 0.5F, a_ptrValue->position() - Vec2{a_ptrValue->width(), 0});
    };
    m_ptrBatting = addValue({0.85, 0.65});
    m_ptrBowling = addValue({0.83, 0.43});
    m_ptrFielding = addValue({0.81, 0.2});
    // Kept, unlike the other two icons, because showSpecialBat hides it and puts the bat in its
    // place.
    m_ptrBattingIcon = addIconBefore(m_ptrBatting, kBattingIcon);
    addIconBefore(m_ptrBowling, kBowlingIcon);
    addIconBefore(m_ptrFielding, kFieldingIcon);
}

// This card has neither icons nor style labels, so showSpecialBat and showStyles change nothing on
// it.
void MOXPlayerCardNode::buildSmallCard() {
    const auto addValue = [this](Vec2 a_fractions) {
        return addLabel(kWidestSkill, FontSize::Body3, FontStyle::Plain, kWhite, anchor::kRight, a_fractions);
    };
    m_ptrBatting = addValue({0.87, 0.65});
    m_ptrBowling = addValue({0.8, 0.41});
    m_ptrFielding = addValue({0.77, 0.15});
}

void MOXPlayerCardNode::buildEndOfOverCard() {
    // The type decides which one skill the card shows. Only that skill's two members are set; the
    // others stay null and are passed over when the card is filled.
    const bool isBatting = m_eType == PlayerCardType::EndOfOverBatting;
    Label* value = addLabel(kWidestSkill, FontSize::Body3, FontStyle::Plain, kWhite, anchor::kCentre, {0.8, 0.65});
    // The value is anchored at its centre, so half its width would reach its left edge. Dividing
    // by 2.5 lets the icon overlap a little: with a width of 40 it ends 16 left of the centre,
    // where the text begins at 20.
    Sprite* icon =
        addIcon(isBatting ? kBattingIcon : kBowlingIcon, 0.3F, value->position() - Vec2{value->width() / 2.5, 0});
    Label* style = addLabel(isBatting ? "right hand" : "fast swing", FontSize::Title5, FontStyle::Italic,
                            kEndOfOverStyleColor, anchor::kCentre, {0.7, 0.28});
    style->setAlignment(HAlign::Centre);

    (isBatting ? m_ptrBatting : m_ptrBowling) = value;
    (isBatting ? m_ptrBatHand : m_ptrBowlStyle) = style;
    // The bowling icon is not kept, which is what stops a special bat from appearing on the
    // bowling card.
    if (isBatting) m_ptrBattingIcon = icon;
}

void MOXPlayerCardNode::place(Node* a_ptrNode, Vec2 a_anchor, Vec2 a_position) {
    a_ptrNode->setAnchor(a_anchor);
    a_ptrNode->setPosition(a_position);
    // Goes into the panel and not the card itself, so that the panel's opacity reaches it in
    // setGreyed.
    m_ptrPanel->addChild(a_ptrNode);
}

Label* MOXPlayerCardNode::addLabel(const std::string& a_strText, FontSize a_eSize, FontStyle a_eStyle, Color a_color,
                                   Vec2 a_anchor, Vec2 a_fractions) {
    Label* label = createLabel(a_strText, a_eSize, a_eStyle, a_color);
    place(label, a_anchor, size().at(a_fractions.x, a_fractions.y));
    return label;
}

// The position given is where the icon's right edge goes, whatever its width or scale.
Sprite* MOXPlayerCardNode::addIcon(const std::string& a_strImage, float a_fScale, Vec2 a_rightEdge) {
    auto* icon = make<Sprite>();
    icon->setImage(a_strImage);
    icon->setScale(a_fScale);
    place(icon, anchor::kRight, a_rightEdge);
    return icon;
}

void MOXPlayerCardNode::setPlayerData(CPlayerData* a_ptrPlayer, const CTeamData* /*a_ptrTeam*/) {
    // Without a player the card keeps what it showed before.
    if (!a_ptrPlayer) return;
    m_ptrPlayer = a_ptrPlayer;
    populatePlayer();
    showBatOrder(a_ptrPlayer->getBatOrder());
}

void MOXPlayerCardNode::setPlayerData(const Player* a_ptrPlayer) {
    if (!a_ptrPlayer) return;
    setPlayerData(a_ptrPlayer->getPlayerDataModel());
    // Comes second on purpose: the call above has shown the order from the player's data, and the
    // one from the batting statistics replaces it.
    showBatOrder(a_ptrPlayer->getBatsmanStats()->getBatOrder());
}

void MOXPlayerCardNode::setGreyed(bool a_bGreyed) {
    constexpr int kGreyedOpacity = 128;
    constexpr Color kGreyedTint = Color::fromRgb(0xB3B3B3);
    // Without this the panel would fade alone, leaving its labels and icons at full strength.
    m_ptrPanel->setCascadesOpacity(true);
    m_ptrPanel->setOpacity(a_bGreyed ? kGreyedOpacity : 255);
    // There is no avatar before the first player is set. A later player gets a new avatar without
    // the tint, so greying is applied after the player.
    if (!m_ptrAvatar) return;
    if (a_bGreyed)
        m_ptrAvatar->setColor(kGreyedTint);
    else
        m_ptrAvatar->resetColors();
}

void MOXPlayerCardNode::populatePlayer() {
    showAvatar();
    showName();
    showSkills();
    showStyles();
    showSpecialBat();
    if (m_ptrCaptainBadge) m_ptrCaptainBadge->setVisible(m_ptrPlayer->isCaptain());

    // A card can be filled many times. Dropping the old listeners keeps them from piling up, and
    // leaves none behind when a captain is followed by another player.
    stopListening();
    if (!m_ptrPlayer->isCaptain()) return;
    listen(EventName::kPlayerSkillsUpdated, [this] { captainSkillUpdatedEvent(); });
    // Changes to the bat hand and bowling style are followed on the large card alone.
    if (m_eType != PlayerCardType::Large) return;
    listen(EventName::kPlayerBatHandUpdated, [this] { captainBatHandUpdatedEvent(); });
    listen(EventName::kPlayerBowlStyleUpdated, [this] { captainBowlStyleUpdatedEvent(); });
}

void MOXPlayerCardNode::showAvatar() {
    // Takes away the avatar of the player shown before.
    m_ptrAvatarPlaceholder->removeAllChildren();
    m_ptrAvatar = MOXAvatarAnimationLayer::create(m_ptrPlayer);
    if (!m_ptrAvatar) return;
    m_ptrAvatar->setName(kAvatarName);
    // The avatar also sits inside the scaled placeholder, so the two scales multiply: 0.72 on the
    // large card comes to about 0.52.
    m_ptrAvatar->setScale(m_ptrAvatarPlaceholder->scaleX());
    m_ptrAvatar->setAnchor(m_ptrAvatarPlaceholder->anchor());
    m_ptrAvatar->setPosition(m_ptrAvatarPlaceholder->position());
    m_ptrAvatarPlaceholder->addChild(m_ptrAvatar);
}

void MOXPlayerCardNode::showName() {
    const std::string name = m_eType == PlayerCardType::Large
                                 ? m_ptrPlayer->getFullPlayerNameUptoSize(kMaxFullNameLength)
                                 : m_ptrPlayer->getLastName();
    // Relies on the order of the types, as buildHeader does. The large card limits the name by
    // length instead, and the small default card shows the last name as it is.
    if (m_eType >= PlayerCardType::SmallTeam)
        setLabelTextToFitWidth(m_ptrName, touppercc(name), width() * kFittedNameWidth);
    else
        m_ptrName->setText(touppercc(name));
    // Only right after the text is set, since the name is centred and its left edge moves with its
    // length. A name 80 wide centred at 200 puts the star's right edge at 160.
    m_ptrStar->setX(m_ptrName->boundingBox().minX());
    m_ptrStar->setVisible(m_ptrPlayer->getIsAllStarPlayer());
}

void MOXPlayerCardNode::showSkills() {
    showIfPresent(m_ptrBatting, std::to_string(m_ptrPlayer->getBattingSkill()));
    showIfPresent(m_ptrBowling, std::to_string(m_ptrPlayer->getBowlingSkill()));
    showIfPresent(m_ptrFielding, std::to_string(m_ptrPlayer->getFieldingSkill()));
}

void MOXPlayerCardNode::showStyles() {
    const bool isLarge = m_eType == PlayerCardType::Large;
    const std::string& bowlStyle = m_ptrPlayer->getBowlStyle();
    // A hand of "right" reads "RIGHT HAND" on the large card and "RIGHT", then "HANDED" on a
    // second line, on the others.
    showIfPresent(m_ptrBatHand,
                  touppercc(engine::format(isLarge ? "%s HAND" : "%s \nHANDED", m_ptrPlayer->getBatHand().c_str())));
    showIfPresent(m_ptrBowlStyle, isLarge ? getBowlStyleString(bowlStyle) : getBowlStyleStringWithNewline(bowlStyle));
}

void MOXPlayerCardNode::showSpecialBat() {
    if (!m_ptrBattingIcon) return;
    // The bat of the player shown before goes first, or two could lie on top of each other.
    if (m_ptrSpecialBat) m_ptrSpecialBat->removeFromParent();

    const bool hasSpecialBat = m_ptrPlayer->getBattingSkillModifier() != 0;
    // The icon is hidden and not removed: its position places the bat, and the next player may
    // need it back.
    m_ptrBattingIcon->setVisible(!hasSpecialBat);
    if (!hasSpecialBat) return;
    m_ptrSpecialBat = addIcon(getSpecialBatFileNameForBatID(convertLongToStr(m_ptrPlayer->getBatId()), false),
                              styleOf(m_eType).specialBatScale, m_ptrBattingIcon->position());
}

void MOXPlayerCardNode::showBatOrder(int a_iOrder) {
    // The check also guards the pointer, which is null on the large and small default cards.
    if (m_eType == PlayerCardType::SmallTeam) m_ptrBatOrder->setText(std::to_string(a_iOrder));
}
