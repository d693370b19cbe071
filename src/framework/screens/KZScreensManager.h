#pragma once

#include <string>

#include "engine/Engine.h"

/// Serves each screen's layout entries and help texts by name.
class KZScreensManager {
public:
    static KZScreensManager* sharedManager();

    /// A screen's entries by element name, in layout order; null for an unknown screen.
    engine::Dictionary* getAssetsInfoDict(const std::string& a_strLayout) const;
    /// Null when there is no help under that key.
    engine::Dictionary* getHelpDataDictionaryForScreen(const std::string& a_strKey) const;
    /// Plays the sound that a node's layout entry names, if any.
    void playSoundEffect(const engine::Node* a_ptrNode) const;

private:
    KZScreensManager();
    const engine::Dictionary* findScreen(const std::string& a_strLayout) const;

    engine::Ref<engine::Array> m_ptrScreens;
    engine::Ref<engine::Dictionary> m_ptrHelp;
};
