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

/// The display texts are read on a worker, prefetched by the name "texts|copyData.json".
constexpr const char* kTexts = "texts";

/// Touches nothing but the entries.
KZCommonController::Texts textsOf(const Array& a_entries) {
    KZCommonController::Texts texts;
    for (const Dictionary* entry : a_entries.all<Dictionary>())
        texts.try_emplace(entry->text("id"), entry->text("text"));
    return texts;
}

std::string textsFile() {
    return getDataFromJson(FileName::kCopyData, FileName::kCopyData, true);
}

const bool kPrefetchable = [] {
    defineTableReading(kTexts, {[](const std::string&) { return textsFile(); },
                                [](const Object& a_root) -> std::shared_ptr<void> {
                                    const auto* entries = cast<Array>(&a_root);
                                    return entries ? std::make_shared<KZCommonController::Texts>(textsOf(*entries))
                                                   : nullptr;
                                }});
    return true;
}();

} // namespace

KZCommonController::KZCommonController()
    : m_ptrEventLogger(std::make_unique<KZEventLogger>()),
      m_ptrFirstRun(std::make_unique<MOXFirstRunProcessController>()),
      // Read now, parsed when the first text is shown: the texts are those of the game's start.
      m_strTextsRead(textsFile()) {}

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
        const std::string text = std::exchange(m_strTextsRead, {});
        if (const auto texts = takeTableReading<Texts>(kTexts, FileName::kCopyData, text)) m_texts = std::move(*texts);
        // Parsed here, it says what is wrong with it.
        if (const Array* entries = m_texts || text.empty() ? nullptr : convertJsonStringToArray(text))
            m_texts = textsOf(*entries);
        if (!m_texts) m_texts.emplace();
    }
    return *m_texts;
}

std::string copyText(const std::string& a_strId) {
    return KZCommonController::getInstance()->getTextFromCopyData(a_strId);
}
