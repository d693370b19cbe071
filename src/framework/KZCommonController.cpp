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

/// The name, and the mark of the stamp, of the display texts prefetched: not a parse that any other reader could take.
constexpr const char* kTextsName = "texts|copyData";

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
      m_strTextsRead(getDataFromJson(FileName::kCopyData, FileName::kCopyData, true)) {
    // Made at the start, long before the first text is shown. The tree is made, read and freed on the worker.
    assets().prefetch(
        nullptr, AssetKind::Table, kTextsName,
        {kTextsName + m_strTextsRead, [text = m_strTextsRead]() -> std::shared_ptr<void> {
             const Ref<Object> root = parseJsonQuietly(text);
             const auto* entries = root ? cast<Array>(root.get()) : nullptr;
             return std::make_shared<std::optional<Texts>>(entries ? std::optional(textsOf(*entries)) : std::nullopt);
         }});
}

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
        if (const auto texts = assets().take<std::optional<Texts>>(AssetKind::Table, kTextsName,
                                                                   kTextsName + std::exchange(m_strTextsRead, {})))
            m_texts = std::move(*texts);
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
