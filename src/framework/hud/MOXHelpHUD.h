#pragma once

#include <functional>
#include <string>

#include "framework/hud/MOXHelpHUDData.h"
#include "framework/screens/MOXBaseLayer.h"

class CTeamData;

/// A character at the foot of a screen with a one-line hint. Tapped, the character opens a large panel with the
/// screen's help, which blocks the screen until the next tap.
class MOXHelpHUD : public MOXBaseLayer {
public:
    using VisibilityCallback = std::function<void(bool a_bOpen)>;

    /// Null when the entry's character is not to be had. A coach stands before the colour of `a_ptrTeam`, if given.
    static MOXHelpHUD* create(VisibilityCallback a_onVisibility, const engine::Dictionary* a_ptrHelp,
                              const MOXHelpHUDData* a_ptrData, bool a_bSeen, bool a_bFlipped, bool a_bScrollingScreen,
                              const CTeamData* a_ptrTeam = nullptr);
    bool init(VisibilityCallback a_onVisibility, const engine::Dictionary* a_ptrHelp, const MOXHelpHUDData* a_ptrData,
              bool a_bSeen, bool a_bFlipped, bool a_bScrollingScreen, const CTeamData* a_ptrTeam);
    /// The pictures of a help entry's speaker, as `a_data` has him: the name under him, and his picture or portrait.
    static std::vector<std::string> picturesDrawn(const engine::Dictionary& a_help, const MOXHelpHUDData& a_data);
    /// The layout that a help entry's panel is built from.
    static const char* layoutOf(const engine::Dictionary& a_help);

    /// Shows another help entry's two texts.
    void updateHelpHUD(const engine::Dictionary* a_ptrHelp);
    /// Puts values in place of the help text's first "%s" marks.
    void fillHelpMessage(const std::vector<std::string>& a_values);
    void setHelpMessageUsingData(const std::string& a_strValue) { fillHelpMessage({a_strValue}); }
    void setHelpMessageUsingData(const std::string& a_strFirst, const std::string& a_strSecond) {
        fillHelpMessage({a_strFirst, a_strSecond});
    }
    /// Opens the large panel with a one-off text.
    void setExtendedHelpMessage(const std::string& a_strText);
    void expandHUD() { smallStaffImagePressed(false); }

    /// Whether the large panel is open.
    bool getHudIsBlocking() const { return m_bBlocking; }
    const std::string& getNormalExtendedText() const { return m_strNormalText; }

protected:
    void onTouchEnded(const engine::Touch& a_touch) override;
    void onKeyReleased(engine::Key a_eKey) override;

private:
    struct Character;

    static Character chooseCharacter(const std::string& a_strName, const MOXHelpHUDData& a_data);
    void populateHelpHUD(const engine::Dictionary& a_help, const Character& a_character, const CTeamData* a_ptrTeam);
    void addStaffButton(const Character& a_character, const CTeamData* a_ptrTeam);
    void addSmallPanel();
    void addLargePanelButton();
    void smallStaffImagePressed(bool a_bWithSound);
    void tapToHidePressed(const engine::Node* a_ptrSender);
    void showPanels(bool a_bOpen);
    void moveCharacter(float a_fScale, engine::Vec2 a_position);

    VisibilityCallback m_onVisibility;
    engine::Ref<engine::MenuItem> m_ptrStaffButton;
    std::string m_strNormalText;
    engine::Vec2 m_smallPosition;
    engine::Vec2 m_largePosition;
    bool m_bFlipped = false;
    bool m_bHasSmallPanel = false;
    bool m_bDarkensScreen = true;
    bool m_bTakesTouches = true;
    bool m_bShowsOneOffText = false;
    bool m_bBlocking = false;
};

/// Lifts a node out of tree order, to global z `a_fZ`, with its descendants in their order above it.
void setGlobalZOrderRecursive(engine::Node* a_ptrNode, float a_fZ);
void resetGlobalZorderToZero(engine::Node* a_ptrNode);
