#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https; certificates are checked.
    std::string url;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    double timeoutSeconds = 30;
};

struct HttpResponse {
    bool succeeded() const { return status >= 200 && status < 300; }

    /// 0 when no answer came; `error` then says why.
    int status = 0;
    /// The raw header lines.
    std::string headers;
    std::string body;
    std::string error;
};

/// Sends requests off the main thread. Each ends in exactly one callback, on the main thread, on a later frame.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    void send(HttpRequest request, Completion completion);
    /// Whether any request still awaits its callback.
    bool busy() const;
    /// Breaks off what is under way, without callbacks. Called when the program ends.
    void cancelAll();
};

Http& http();

} // namespace engine
