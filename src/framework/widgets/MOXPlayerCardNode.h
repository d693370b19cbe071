#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/support/Labels.h"

class CPlayerData;
class CTeamData;
class MOXAvatarAnimationLayer;
class Player;

enum class PlayerCardType { Large, SmallDefault, SmallTeam, EndOfOverBatting, EndOfOverBowling };

/// One player as a card: avatar, name and skills, and what else the card's type shows. The captain's card follows
/// changes to him for as long as it lives.
class MOXPlayerCardNode : public engine::Layer {
public:
    /// Names among the children of the card's sprite; the avatar is the placeholder's child.
    static constexpr const char* kBatOrderName = "player_card_bat_order_child";
    static constexpr const char* kAvatarPlaceholderName = "KEY_player_avatar_placeholder";
    static constexpr const char* kAvatarName = "KEY_player_avatar";

    static MOXPlayerCardNode* create(PlayerCardType a_eType);
    bool init(PlayerCardType a_eType);

    void setPlayerData(CPlayerData* a_ptrPlayer, const CTeamData* a_ptrTeam = nullptr);
    void setPlayerData(const Player* a_ptrPlayer);

    /// Shows that the player cannot be picked.
    void setGreyed(bool a_bGreyed);

    /// Holds all that is seen of the card, and may be moved to another parent.
    engine::Sprite* getPlayerCardAsSprite() const { return m_ptrPanel; }
    /// Both are null until the card has a player.
    CPlayerData* getPlayer() const { return m_ptrPlayer; }
    MOXAvatarAnimationLayer* getAvatar() const { return m_ptrAvatar; }

private:
    void buildLargeCard();
    void buildSmallCard();
    void buildEndOfOverCard();
    void buildHeader();
    void place(engine::Node* a_ptrNode, engine::Vec2 a_anchor, engine::Vec2 a_position);
    engine::Label* addLabel(const std::string& a_strText, FontSize a_eSize, FontStyle a_eStyle, engine::Color a_color,
                            engine::Vec2 a_anchor, engine::Vec2 a_fractions);
    engine::Sprite* addIcon(const std::string& a_strImage, float a_fScale, engine::Vec2 a_rightEdge);

    void populatePlayer();
    void showAvatar();
    void showName();
    void showSkills();
    void showStyles();
    void showSpecialBat();
    void showBatOrder(int a_iOrder);
    /// A captain's card follows his changes.
    void captainSkillUpdatedEvent() { showSkills(); }
    void captainBatHandUpdatedEvent() { showStyles(); }
    void captainBowlStyleUpdatedEvent() { showStyles(); }

    PlayerCardType m_eType = PlayerCardType::Large;
    engine::Ref<CPlayerData> m_ptrPlayer;
    engine::Ref<engine::Sprite> m_ptrPanel;
    engine::Ref<engine::Node> m_ptrAvatarPlaceholder;
    engine::Ref<MOXAvatarAnimationLayer> m_ptrAvatar;
    // Each of these is null on the types of card that lack it.
    engine::Ref<engine::Label> m_ptrName, m_ptrBatOrder, m_ptrBatHand, m_ptrBowlStyle;
    engine::Ref<engine::Label> m_ptrBatting, m_ptrBowling, m_ptrFielding;
    engine::Ref<engine::Sprite> m_ptrStar, m_ptrCaptainBadge, m_ptrBattingIcon, m_ptrSpecialBat;
};
