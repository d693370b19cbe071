#pragma once

#include <memory>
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
    /// Has the pictures of a screen, of the layouts that it builds into itself and of its help, panel and speaker, read
    /// ahead of its opening.
    void readPicturesAhead(const std::string& a_strLayout,
                           const std::shared_ptr<engine::PictureKeeper>& a_keeper = nullptr) const;
    /// Reads ahead the pictures of the screens that a screen's buttons lead to, and of those that open over it by
    /// themselves, for `a_keeper` to hold.
    void readTargetsAhead(const std::string& a_strLayout, const std::shared_ptr<engine::PictureKeeper>& a_keeper) const;
    /// Plays the sound that a node's layout entry names, if any.
    void playSoundEffect(const engine::Node* a_ptrNode) const;

private:
    KZScreensManager();
    const engine::Dictionary* findScreen(const std::string& a_strLayout) const;

    engine::Ref<engine::Array> m_ptrScreens;
    engine::Ref<engine::Dictionary> m_ptrHelp;
};
