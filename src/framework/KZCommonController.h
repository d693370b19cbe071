#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/BackgroundWork.h"

class KZEventLogger;
class MOXFirstRunProcessController;

/// What the whole game shares without going through the shell: analytics, first-run progress and the display texts.
class KZCommonController {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    static KZCommonController* getInstance();
    ~KZCommonController();

    KZEventLogger* getKZEventLogger() const { return m_ptrEventLogger.get(); }
    MOXFirstRunProcessController* getFirstRunProcessController() const { return m_ptrFirstRun.get(); }
    /// Empty for an unknown id, which counts as a problem.
    std::string getTextFromCopyData(const std::string& a_strId) const;

    /// While set, the user data file is not saved.
    bool getDoNotSaveUserDataFlag() const { return m_bDoNotSaveUserData; }
    void setDoNotSaveUserDataFlag(bool a_bDoNotSave) { m_bDoNotSaveUserData = a_bDoNotSave; }

private:
    KZCommonController();

    std::unique_ptr<KZEventLogger> m_ptrEventLogger;
    std::unique_ptr<MOXFirstRunProcessController> m_ptrFirstRun;
    /// Prefetched from the file as it was when the controller was made, and taken at the first use.
    const Texts& texts() const;

    /// The text that the texts are prefetched from.
    mutable std::string m_strTextsRead;
    mutable std::optional<Texts> m_texts;
    bool m_bDoNotSaveUserData = false;
};

/// Short for the common controller's `getTextFromCopyData`.
std::string copyText(const std::string& a_strId);
