/*
 * Reports a survived error to analytics and, with a signature, to the web service. The body is
 * turned into text once, and that same text is both signed and posted, because the signature holds
 * for those exact bytes.
 */
#include "framework/support/ErrorReport.h"

#include "engine/Engine.h"
#include "engine/base/Digest.h"
#include "framework/support/JsonFiles.h"
#include "services/ServiceSettings.h"
#include "services/analytics/Analytics.h"
#include "services/host/Helper.h"
#include "services/web/Http.h"

using namespace engine;

namespace {

constexpr const char* kReportPath = "/api/mox2/exception/handled/";

std::string reportBody(const std::string& a_strLocation, const std::string& a_strCause, const std::string& a_strExtra) {
    Dictionary* params = Dictionary::create();
    params->setText("location", a_strLocation);
    params->setText("cause", a_strCause);
    params->setText("extra", a_strExtra);

    const KZ::Helper* device = KZ::Helper::getInstance();
    Dictionary* report = Dictionary::create();
    report->setText("device", device->getDeviceModel());
    report->setText("platform", device->getOSVersion());
    report->setText("version", device->getVersionBuildForUserData());
    report->set("params", params);
    return getStyledJsonStringForData(report);
}

} // namespace

void logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause,
                          const std::string& a_strExtra) {
    // Analytics gets no `a_strExtra`; that goes into the web report alone.
    KZ::Analytics::getInstance()->logCrashHandledEvent(a_strLocation, a_strCause);

    const std::string body = reportBody(a_strLocation, a_strCause, a_strExtra);
    // Nothing reads the service's answer: the client logs its status and keeps no body.
    KZ::Http::getInstance()->postRequest(ServiceSettings::webServiceUrl(kReportPath), body, nullptr,
                                         getXSignatureString(ServiceSettings::signingKey(), body));
}

std::string getXSignatureString(const std::string& a_strKey, const std::string& a_strBody) {
    // The key stands directly before the body, with nothing between: key "k" and body "{}" give
    // the SHA-1 of "k{}". The receiver has to join them in the same order.
    const std::string digest = sha1Hex(a_strKey + a_strBody);
    // No digest means no header line: the player sees a message and the caller gets an empty
    // string.
    if (digest.empty()) {
        showMessageBox("Oops! Something went wrong. It probably wasn't your fault.", "Error 1001");
        return "";
    }
    return "X-Signature: " + digest;
}
