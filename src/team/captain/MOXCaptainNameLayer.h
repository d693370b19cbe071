#pragma once

#include "team/captain/CaptainScreen.h"

/// Asks for the captain's name. A name that breaks the rules opens the help, and is repaired when that closes.
class MOXCaptainNameLayer : public CaptainScreen {
public:
    static MOXCaptainNameLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);

    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    struct Field {
        std::string name;
        engine::EditBox* box = nullptr;
    };

    void addField(Field& a_field, const char* a_strId, const std::string& a_strName, float a_fHeight);
    void okayPressed(engine::MenuItem* a_ptrSender);
    void refuse(const char* a_strWarning);
    void keyboardShown(float a_fHeight);
    void keyboardHidden();
    void setHelpHUDVisible(bool a_bOpen) override;

    Field m_first;
    Field m_last;
    /// Where the panel stands with no keyboard on the screen.
    engine::Vec2 m_panelPlace;
    float m_fKeyboardHeight = 0;
};
