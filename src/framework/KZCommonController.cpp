#include "framework/KZCommonController.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "engine/Engine.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

KZCommonController* KZCommonController::getInstance() {
    static KZCommonController* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZCommonController);
}

namespace {

/// Touches nothing but the entries.
KZCommonController::Texts textsOf(const Array& a_entries) {
    KZCommonController::Texts texts;
    for (const Dictionary* entry : a_entries.all<Dictionary>())
        texts.try_emplace(entry->text("id"), entry->text("text"));
    return texts;
}

} // namespace

KZCommonController::KZCommonController()
    : m_ptrEventLogger(std::make_unique<KZEventLogger>()),
      m_ptrFirstRun(std::make_unique<MOXFirstRunProcessController>()),
      // Made at the start, long before the first text is shown.
      m_readingTexts(readJsonInBackground<Texts>(getDataFromJson(FileName::kCopyData, FileName::kCopyData, true),
                                                 [](const Object& a_root) -> std::optional<Texts> {
                                                     const auto* entries = cast<Array>(&a_root);
                                                     return entries ? std::optional(textsOf(*entries)) : std::nullopt;
                                                 })) {}

KZCommonController::~KZCommonController() = default;

std::string KZCommonController::getTextFromCopyData(const std::string& a_strId) const {
    if (a_strId.empty()) {
        engine::log("ERROR: Invalid argument passed to KZCommonController::getTextFromCopyData");
        return "";
    }
    const Texts& texts = this->texts();
    const auto found = texts.find(a_strId);
    if (found == texts.end()) {
        reportProblem("text", a_strId);
        return "";
    }
    engine::log("Text against the key \"%s\" read successfully.\n", a_strId.c_str());
    return found->second;
}

const KZCommonController::Texts& KZCommonController::texts() const {
    if (!m_texts) {
        m_texts = m_readingTexts.take();
        // The file is read again here to say what is wrong with it.
        if (const Array* entries = m_texts ? nullptr : parseJSONFileAsArray(FileName::kCopyData, FileName::kCopyData))
            m_texts = textsOf(*entries);
        if (!m_texts) m_texts.emplace();
    }
    return *m_texts;
}

std::string copyText(const std::string& a_strId) {
    return KZCommonController::getInstance()->getTextFromCopyData(a_strId);
}
