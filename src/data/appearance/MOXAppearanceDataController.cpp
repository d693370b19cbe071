/*
 * Parses the appearance file once, on construction, and keeps the result; a failure is logged and
 * leaves a null pointer for callers to check.
 */
#include "data/appearance/MOXAppearanceDataController.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

MOXAppearanceDataController::MOXAppearanceDataController()
    : m_ptrAppearanceData(
          MOXAppearanceData::create(parseJSONFileAsDict(FileName::kAppearanceData, FileName::kAppearanceData))) {
    if (!m_ptrAppearanceData)
        engine::log("ERROR: Invalid input argument passed to MOXAppearanceDataController::initializeAppearanceData");
}
