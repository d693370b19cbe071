#pragma once

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

namespace KZ {

/// Turns one call into one web request, unless the device is offline. Callbacks run on the main thread.
class Http {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    static Http* getInstance();

    /// Offline, it tells the player so and never calls back. The time-outs, in seconds, hold for later requests too.
    void getRequest(const std::string& a_strUrl, Callback a_callback, int a_iReadTimeout, int a_iConnectTimeout,
                    const std::string& a_strTag, const std::string& a_strHeader);

    /// Posts JSON; false when offline. The callback and either extra header line may be empty.
    bool postRequest(const std::string& a_strUrl, const std::string& a_strBody, Callback a_callback,
                     const std::string& a_strHeaderA, const std::string& a_strHeaderB = "",
                     const std::string& a_strTag = "");

private:
    Http() = default;
};

} // namespace KZ
