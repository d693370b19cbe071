#include "services/web/Http.h"

#include "services/host/Helper.h"

using namespace engine;

namespace KZ {

void Http::send(HttpRequest a_request, Callback a_callback) const {
    std::erase(a_request.headers, "");
    // The engine times a request as a whole.
    a_request.timeoutSeconds = m_iConnectTimeout + m_iReadTimeout;
    http().send(std::move(a_request), [callback = std::move(a_callback)](const HttpResponse& a_response) {
        if (callback) callback(a_response);
    });
}

Http* Http::getInstance() {
    static Http* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new Http);
}

void Http::getRequest(const std::string& a_strUrl, Callback a_callback, int a_iReadTimeout, int a_iConnectTimeout,
                      const std::string& a_strHeader) {
    if (!Helper::getInstance()->isInternetConnected()) {
        showMessageBox("Please make sure you are connected to the Internet and try again.", "Error");
        return;
    }
    setReadTimeout(a_iReadTimeout);
    setConnectTimeout(a_iConnectTimeout);
    send({.url = a_strUrl, .headers = {a_strHeader}}, std::move(a_callback));
}

bool Http::postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                       const std::string& a_strHeaderA, const std::string& a_strHeaderB) {
    if (!Helper::getInstance()->isInternetConnected()) {
        engine::log("ERROR: Failed to make the POST request due to internet connectivity failure.");
        return false;
    }
    const std::vector<std::string> headers{a_strHeaderB, "Content-Type: application/json", "Accept: application/json",
                                           a_strHeaderA};
    send({.method = "POST", .url = a_strUrl, .headers = headers, .body = a_strBody}, std::move(a_callback));
    return true;
}

} // namespace KZ
