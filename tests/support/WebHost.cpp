/*
 * Runs a small HTTP server on a thread of its own, with a lock over the answers and requests that
 * it shares with the test.
 */
#include "support/WebHost.h"

#include <httplib.h>

#include "support/DesktopTest.h"

WebHost::WebHost() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.path + " " + request.get_header_value("If-Modified-Since"));
        // An unknown path is entered as an empty 404, which a later `serve` replaces.
        std::tie(response.status, response.body) = answers_.try_emplace(request.path, 404, "").first->second;
    });
    // Else stopping waits for the client to drop its idle connections.
    server_->set_keep_alive_max_count(1);
    // The system picks a free port, so several hosts can run at once.
    address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

WebHost::~WebHost() {
    // Ends the listening loop; `thread_`, declared last, is then joined before the other members
    // go.
    server_->stop();
}

std::string WebHost::example(const std::string& path) {
    return engine::files().read(sourceFolder().string() + "/docs/examples/web" + path).value();
}

void WebHost::serve(const std::string& path, int status, const std::string& body) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = {status, body};
}

std::vector<std::string> WebHost::takeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
}
