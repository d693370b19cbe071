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

KZCommonController::KZCommonController()
    : m_ptrEventLogger(std::make_unique<KZEventLogger>()),
      m_ptrFirstRun(std::make_unique<MOXFirstRunProcessController>()) {
    const Array* entries = parseJSONFileAsArray(FileName::kCopyData, FileName::kCopyData);
    if (!entries) return;
    for (const Dictionary* entry : entries->all<Dictionary>())
        m_texts.try_emplace(entry->text("id"), entry->text("text"));
}

KZCommonController::~KZCommonController() = default;

std::string KZCommonController::getTextFromCopyData(const std::string& a_strId) const {
    if (a_strId.empty()) {
        engine::log("ERROR: Invalid argument passed to KZCommonController::getTextFromCopyData");
        return "";
    }
    const auto found = m_texts.find(a_strId);
    if (found == m_texts.end()) {
        reportProblem("text", a_strId);
        return "";
    }
    engine::log("Text against the key \"%s\" read successfully.\n", a_strId.c_str());
    return found->second;
}

std::string copyText(const std::string& a_strId) {
    return KZCommonController::getInstance()->getTextFromCopyData(a_strId);
}
