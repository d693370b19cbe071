/*
 * Draws a skill meter in one of two forms, chosen once in create: a continuous bar, whose fill is
 * stretched, or a row of dots, each of which gets a fill sprite as its child. m_ptrFill is set
 * only for the bar and m_dots is filled only for the row, and the setters tell the forms apart by
 * that. Setting a value on a row clears the old fills first, whereas marking an upgrade draws over
 * what is there.
 */
#include "framework/widgets/MOXSkillBarNode.h"

#include "data/records/CPlayerData.h"
#include "framework/EventNames.h"

using namespace engine;

namespace {

constexpr float kLargeBarWidth = 384;
constexpr float kSmallBarWidth = 220;

constexpr const char* kPlainFill = "METER_skills_fill";
constexpr const char* kGoldFill = "METER_skills_fill_gold";
constexpr const char* kUpgradeFill = "METER_skills_fill_upgrade";

/// A missing picture has been reported, and leaves an empty sprite.
Sprite* addAtCorner(Node& a_parent, const std::string& a_strImage) {
    auto* sprite = make<Sprite>();
    sprite->setImage(a_strImage);
    sprite->setAnchor(anchor::kBottomLeft);
    a_parent.addChild(sprite);
    return sprite;
}

const char* barFillFor(SkillBarType a_eType) {
    switch (a_eType) {
        case SkillBarType::Batting: return "METER_fill_skill_batting";
        case SkillBarType::Bowling: return "METER_fill_skill_bowling";
        default: return "METER_fill_skill_fielding";
    }
}

int skillOf(const CPlayerData& a_player, SkillBarType a_eType) {
    switch (a_eType) {
        case SkillBarType::Batting: return a_player.getBattingSkill();
        case SkillBarType::Bowling: return a_player.getBowlingSkill();
        case SkillBarType::Fielding: return a_player.getFieldingSkill();
        default: return 0;
    }
}

// The count is compared with kMaxSkill, not with the number of dots, so a full row of five stays
// plain.
const char* fillForCount(int a_iFilled) {
    return a_iFilled == MOXSkillBarNode::kMaxSkill ? kGoldFill : kPlainFill;
}

} // namespace

MOXSkillBarNode* MOXSkillBarNode::create(SkillBarType a_eType, SkillBarSize a_eSize, bool a_bDotted, int a_iDots) {
    auto* meter = make<MOXSkillBarNode>();
    meter->m_eType = a_eType;
    meter->m_bLarge = a_eSize == SkillBarSize::Large;
    meter->setPlacedByAnchor(true);
    if (a_bDotted)
        meter->initializeDottedBar(a_iDots);
    else
        meter->initializeBar();
    return meter;
}

void MOXSkillBarNode::initializeBar() {
    Sprite* track = addAtCorner(*this, image("METER_skills"));
    track->setColor(kBlack);
    setSize(track->size());
    m_ptrFill = addAtCorner(*this, image(barFillFor(m_eType)));
    setSkillPercentage(100);
}

void MOXSkillBarNode::initializeDottedBar(int a_iDots) {
    // The row's width so far is the next dot's left edge; the finished row becomes the meter's
    // size.
    Size row;
    for (int index = 0; index < a_iDots; ++index) {
        Sprite* dot = addAtCorner(*this, image("METER_skills_base"));
        dot->setTag(index);
        dot->setX(row.width);
        row = {row.width + dot->width(), dot->height()};
        m_dots.emplace_back(dot);
    }
    setSize(row);
}

void MOXSkillBarNode::setSkillPercentage(float a_fPercent) {
    if (m_ptrFill) {
        const float width = a_fPercent * (m_bLarge ? kLargeBarWidth : kSmallBarWidth) / 100;
        // The scale is the wanted width over the picture's: 50 percent of a large bar asks for
        // 192. An empty sprite has no width to divide by.
        if (m_ptrFill->width() > 0) m_ptrFill->setScaleX(width / m_ptrFill->width());
        return;
    }
    clearDots();
    const float dots = dotsAt(a_fPercent);
    // With ten dots, 75 percent gives 7.5: dots 0 to 6 are filled whole, and dot 7 gets a plain
    // fill scaled to half its width.
    const int whole = static_cast<int>(dots);
    for (int index = 0; index < whole; ++index)
        fillDot(index, image(m_eType == SkillBarType::Upgrade ? kUpgradeFill : fillForCount(whole)));

    const float part = dots - static_cast<float>(whole);
    if (Sprite* partFill = part > 0 ? fillDot(whole, image(kPlainFill)) : nullptr) partFill->setScaleX(part);
}

void MOXSkillBarNode::setSkill(int a_iFilled, int a_iUpgrades) {
    m_iUpgrades = a_iUpgrades;
    clearDots();
    // setSkill(7, 2) fills dots 0 to 6 plainly and marks 7 and 8 as upgrades. Whatever runs past
    // the last dot is dropped by fillDot.
    for (int index = 0; index < a_iFilled + a_iUpgrades; ++index)
        fillDot(index, image(index < a_iFilled ? fillForCount(a_iFilled) : kUpgradeFill));
}

void MOXSkillBarNode::showSkillBarUpgrade(float a_fFromPercent, float a_fToPercent, bool a_bHighlighted) {
    if (!m_bLarge) return;
    const std::string fill = a_bHighlighted ? "METER_skills_fill_upgrade_large_highlight.png" : image(kUpgradeFill);
    // From 70 to 90 percent of ten dots marks 7 and 8. Nothing is cleared, so the current skill
    // must be drawn first; a start of 75 also begins at dot 7, over its partial fill.
    for (int index = static_cast<int>(dotsAt(a_fFromPercent)); static_cast<float>(index) < dotsAt(a_fToPercent);
         ++index)
        fillDot(index, fill);
}

void MOXSkillBarNode::addCaptainSkillUpdatedEventListener(CPlayerData* a_ptrCaptain) {
    stopListening();
    if (!a_ptrCaptain) return;
    // The callback's own reference keeps the captain alive while the meter listens, and the
    // upgrades last given to setSkill are kept. The meter is first redrawn at the next event, not
    // here.
    listen(EventName::kPlayerSkillsUpdated,
           [this, captain = Ref<CPlayerData>(a_ptrCaptain)] { setSkill(skillOf(*captain, m_eType), m_iUpgrades); });
}

float MOXSkillBarNode::dotsAt(float a_fPercent) const {
    return a_fPercent * static_cast<float>(m_dots.size()) / 100;
}

std::string MOXSkillBarNode::image(const std::string& a_strStem) const {
    return a_strStem + (m_bLarge ? "_large.png" : "_small.png");
}

void MOXSkillBarNode::clearDots() {
    for (const auto& dot : m_dots) dot->removeAllChildren();
}

Sprite* MOXSkillBarNode::fillDot(int a_iIndex, const std::string& a_strImage) {
    if (a_iIndex < 0 || a_iIndex >= std::ssize(m_dots)) return nullptr;
    Sprite* fill = addAtCorner(*m_dots[a_iIndex], a_strImage);
    fill->setName("UPGRADE_FILL");
    return fill;
}
