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

    /// Posts JSON; false when offline.
    bool postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                     const std::string& a_strHeaderA, const std::string& a_strHeaderB = "");

private:
    Http() = default;
};

} // namespace KZ
