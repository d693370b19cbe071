#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A web host on the loopback interface. What it has no answer for is a 404.
class WebHost {
public:
    static constexpr const char* kRatingsPath = "/db/marovia/rating.json";
    static constexpr const char* kPromosPath = "/db/marovia/promos/promos.json";

    WebHost();
    ~WebHost();

    /// A file of docs/examples/web.
    static std::string example(const std::string& path);

    const std::string& address() const { return address_; }
    void serve(const std::string& path, int status, const std::string& body = "");
    /// The requests since the last call, each as its path and its If-Modified-Since date.
    std::vector<std::string> takeRequests();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> answers_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};
