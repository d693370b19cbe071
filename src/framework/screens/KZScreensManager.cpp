/*
 * Reads the layout and help resources once, when the single instance is made, and answers lookups
 * from them. Layouts are found by a linear search on their "screen" text and then indexed by
 * element name, while help is fetched directly by key. Sounds need no lookup here, as the node
 * carries its own entry.
 */
#include "framework/screens/KZScreensManager.h"

#include "framework/FileNames.h"
#include "framework/KZSoundManager.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

KZScreensManager* KZScreensManager::sharedManager() {
    static KZScreensManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZScreensManager);
}

KZScreensManager::KZScreensManager()
    : m_ptrScreens(parseEssentialResource(FileName::kScreenLayouts)->array("screens")),
      m_ptrHelp(parseEssentialResource(FileName::kHelpCopyData)) {}

const Dictionary* KZScreensManager::findScreen(const std::string& a_strLayout) const {
    if (!m_ptrScreens) return nullptr;
    for (const Dictionary* screen : m_ptrScreens->all<Dictionary>())
        if (screen->text("screen") == a_strLayout) return screen;
    return nullptr;
}

// Each call builds a new dictionary. A known screen without "assets" gives an empty one, so null
// means only that the name was not found.
Dictionary* KZScreensManager::getAssetsInfoDict(const std::string& a_strLayout) const {
    const Dictionary* screen = findScreen(a_strLayout);
    if (!screen) return nullptr;
    Dictionary* entries = Dictionary::create();
    if (const Array* assets = screen->array("assets")) {
        for (Dictionary* entry : assets->all<Dictionary>()) entries->set(entry->text("name"), entry);
    }
    return entries;
}

Dictionary* KZScreensManager::getHelpDataDictionaryForScreen(const std::string& a_strKey) const {
    return m_ptrHelp->dictionary(a_strKey);
}

// A null node, a node without an entry and an entry without "sound" all pass silently.
void KZScreensManager::playSoundEffect(const Node* a_ptrNode) const {
    const auto* entry = a_ptrNode ? cast<Dictionary>(a_ptrNode->userObject()) : nullptr;
    if (entry && entry->contains("sound")) KZSoundManager::sharedManager()->playSoundEffect(entry->text("sound"));
}
