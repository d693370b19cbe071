/*
 * Reads the tracking sheet once, when the manager is first asked for, and keeps product ids and
 * tokens as pairs that are searched in order. An empty or unusable sheet leaves the list empty, so
 * lookups give empty text until a list is set.
 */
#include "services/store/KZAdjustManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

KZAdjustManager* KZAdjustManager::sharedManager() {
    static KZAdjustManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZAdjustManager);
}

KZAdjustManager::KZAdjustManager() {
    const std::string text = getDataFromJson(FileName::kAdjustTrackingSheet);
    if (text.empty()) return;
    const Object* parsed = parseJsonStringShowingErrors(text);
    const auto* sheet = cast<Array>(parsed);
    // The box is for text that parsed but is no array, such as an object; a null result gets no
    // message here.
    if (!sheet) {
        if (parsed) showMessageBox(format("%s is not a JSON array.", FileName::kAdjustTrackingSheet), "Error");
        return;
    }
    for (const Dictionary* entry : sheet->all<Dictionary>())
        m_tokens.emplace_back(entry->text("ID"), entry->text("ADJUST TOKEN"));
}

std::string KZAdjustManager::getEventToken(const std::string& a_strProductId) const {
    const auto found = std::ranges::find(m_tokens, a_strProductId, &TokenList::value_type::first);
    return found != m_tokens.end() ? found->second : "";
}
