/*
 * Sends the game's web requests through one shared object. Each verb method checks the connection,
 * fills in an HttpRequest and passes it to send, which adds the time-outs, drops empty header
 * lines and gives it to the engine's client with the callback. The time-outs are members shared by
 * all requests: a GET sets them, and the other verbs go out with whatever was set last.
 */
#include "services/web/Http.h"

#include "services/host/Helper.h"

using namespace engine;

namespace KZ {

namespace {

// Either of the caller's lines may be empty, because send erases empty ones: with B empty, three
// lines go out, the two JSON ones and then A.
std::vector<std::string> jsonHeaders(const std::string& a_strHeaderA, const std::string& a_strHeaderB) {
    return {a_strHeaderB, "Content-Type: application/json", "Accept: application/json", a_strHeaderA};
}

} // namespace

Http* Http::getInstance() {
    static Http* instance = nullptr;
    if (!instance) {
        engine::endOnReset(instance = new Http);
        instance->init();
    }
    return instance;
}

bool Http::init() {
    return true;
}

bool Http::isOnline(bool a_bTellPlayer) const {
    if (Helper::getInstance()->isInternetConnected()) return true;
    if (a_bTellPlayer) showMessageBox("Please make sure you are connected to the Internet and try again.", "Error");
    return false;
}

void Http::send(HttpRequest a_request, Callback a_callback) const {
    std::erase(a_request.headers, "");
    a_request.connectTimeoutSeconds = m_iConnectTimeout;
    a_request.readTimeoutSeconds = m_iReadTimeout;
    // Must be read before the move below, which may leave a_callback empty.
    a_request.keepsBody = static_cast<bool>(a_callback);
    http().send(std::move(a_request), [callback = std::move(a_callback)](const HttpResponse& a_response) {
        // An empty std::function throws when called, so without a callback the answer is only
        // logged.
        if (callback) return callback(a_response);
        engine::log("Http Response, status: %d", a_response.status);
    });
}

void Http::getRequest(const std::string& a_strUrl, Callback a_callback, int a_iReadTimeout, int a_iConnectTimeout,
                      const std::string& a_strTag, const std::string& a_strHeader) {
    if (!isOnline(true)) return;
    // Set before send, which copies both members into the request; an offline call leaves them as
    // they were.
    setReadTimeout(a_iReadTimeout);
    setConnectTimeout(a_iConnectTimeout);
    send({.url = a_strUrl, .headers = {a_strHeader}, .tag = a_strTag}, std::move(a_callback));
}

bool Http::postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                       const std::string& a_strHeaderA, const std::string& a_strHeaderB, const std::string& a_strTag) {
    // Passing false keeps the message box away, so offline only the log and the result tell of the
    // failure.
    if (!isOnline(false)) {
        engine::log("ERROR: Failed to make the POST request due to internet connectivity failure.");
        return false;
    }
    send({.method = "POST",
          .url = a_strUrl,
          .headers = jsonHeaders(a_strHeaderA, a_strHeaderB),
          .body = a_strBody,
          .tag = a_strTag},
         std::move(a_callback));
    return true;
}

bool Http::putRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                      const std::string& a_strHeaderA, const std::string& a_strHeaderB) {
    if (!isOnline(true)) return false;
    send({.method = "PUT", .url = a_strUrl, .headers = jsonHeaders(a_strHeaderA, a_strHeaderB), .body = a_strBody},
         std::move(a_callback));
    return true;
}

void Http::deleteRequest(const std::string& a_strUrl, Callback a_callback) {
    if (isOnline(true)) send({.method = "DELETE", .url = a_strUrl}, std::move(a_callback));
}

void Http::removeHttpClient() {
    http().cancelAll();
    m_iReadTimeout = kDefaultReadTimeout;
    m_iConnectTimeout = kDefaultConnectTimeout;
}

} // namespace KZ
