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
    /// Given back with the answer, so that one callback can tell its requests apart.
    std::string tag;
    /// How long the connection may take to open, and how long the answer may then stall.
    double connectTimeoutSeconds = 10;
    double readTimeoutSeconds = 30;
    /// False when nobody reads the answer's body: it is then not kept.
    bool keepsBody = true;
};

struct HttpResponse {
    bool succeeded() const { return status >= 200 && status < 300; }

    /// 0 when no answer came; `error` then says why.
    int status = 0;
    /// The raw header lines.
    std::string headers;
    std::string body;
    std::string error;
    /// The request's.
    std::string tag;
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
