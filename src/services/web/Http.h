#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace KZ {

/// Turns one call into one web request, unless the device is offline. Callbacks run on the main thread, and may be
/// empty; a request without one keeps no answer. An empty header line or tag is not sent.
class Http {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    static constexpr int kOk = 200;
    static constexpr int kNotModified = 304;
    static constexpr int kDefaultReadTimeout = 30;
    static constexpr int kDefaultConnectTimeout = 10;

    static Http* getInstance();
    /// Always succeeds.
    bool init();

    /// Offline, it tells the player so and never calls back. The time-outs are in seconds, and stay for the requests
    /// that follow.
    void getRequest(const std::string& a_strUrl, Callback a_callback, int a_iReadTimeout, int a_iConnectTimeout,
                    const std::string& a_strTag = "", const std::string& a_strHeader = "");
    /// Posts JSON; false when offline.
    bool postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                     const std::string& a_strHeaderA, const std::string& a_strHeaderB = "",
                     const std::string& a_strTag = "");
    /// As a post, with the method PUT and no tag; offline, it tells the player so.
    bool putRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                    const std::string& a_strHeaderA, const std::string& a_strHeaderB = "");
    /// No header lines and no body; offline, it tells the player so.
    void deleteRequest(const std::string& a_strUrl, Callback a_callback);

    /// In seconds.
    int getConnectTimeout() const { return m_iConnectTimeout; }
    int getReadTimeout() const { return m_iReadTimeout; }
    void setConnectTimeout(int a_iSeconds) { m_iConnectTimeout = a_iSeconds; }
    void setReadTimeout(int a_iSeconds) { m_iReadTimeout = a_iSeconds; }

    /// Breaks off every request under way, without callbacks, and puts the time-outs back.
    void removeHttpClient();

private:
    Http() = default;
    bool isOnline(bool a_bTellPlayer) const;
    void send(engine::HttpRequest a_request, Callback a_callback) const;

    int m_iReadTimeout = kDefaultReadTimeout;
    int m_iConnectTimeout = kDefaultConnectTimeout;
};

} // namespace KZ
