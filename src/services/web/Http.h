#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace KZ {

/// Turns one call into one web request, unless the device is offline. Callbacks run on the main thread, and may be
/// empty. An empty header line is not sent.
class Http {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    static constexpr int kOk = 200;
    static constexpr int kNotModified = 304;

    static Http* getInstance();

    /// Offline, it tells the player so and never calls back. The time-outs are in seconds.
    void getRequest(const std::string& a_strUrl, Callback a_callback, int a_iReadTimeout, int a_iConnectTimeout,
                    const std::string& a_strHeader = "");

    /// In seconds. A GET leaves its own behind for the requests that follow.
    void setReadTimeout(int a_iSeconds) { m_iReadTimeout = a_iSeconds; }
    void setConnectTimeout(int a_iSeconds) { m_iConnectTimeout = a_iSeconds; }

    /// Posts JSON; false when offline.
    bool postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                     const std::string& a_strHeaderA, const std::string& a_strHeaderB = "");

private:
    Http() = default;
    void send(engine::HttpRequest a_request, Callback a_callback) const;

    int m_iReadTimeout = 30;
    int m_iConnectTimeout = 10;
};

} // namespace KZ
