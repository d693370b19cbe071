#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// The cloud's services. Every request is answered exactly once, on the main thread, on a later frame.
namespace cloud {

enum class Error { None, Unavailable, NotFound, InvalidPath, InvalidCredential, Damaged };

struct Status {
    Error error = Error::None;
    std::string message;

    bool ok() const { return error == Error::None; }
};

using Done = std::function<void(const Status&)>;

struct Credential {
    enum class Provider { Anonymous, GameServices, Social };

    Provider provider = Provider::Anonymous;
    std::string secret; ///< The auth code or access token.
};

struct AppOptions {
    std::string name = "default";
    std::string apiKey;
    std::string appId;
    std::string projectId;
    std::string databaseUrl;
};

/// One project in the cloud, with its own signed-in user and its own database: a tree addressed by "a/b/c".
class App {
public:
    virtual ~App() = default;

    /// Empty while nobody is signed in.
    virtual std::string currentUser() const = 0;
    virtual void signIn(const Credential& credential, Done done) = 0;
    virtual void signOut() = 0;

    /// A path that holds nothing reads as null.
    virtual void read(const std::string& path, std::function<void(const Status&, const Json::Value&)> done) = 0;
    virtual void write(const std::string& path, const Json::Value& value, Done done) = 0;
    /// Writes all of the object's members under the path, or none of them, and leaves the path's other children.
    virtual void update(const std::string& path, const Json::Value& members, Done done) = 0;
};

/// Files, addressed by "a/b/c". A path that holds none gives `Error::NotFound`.
class Storage {
public:
    virtual ~Storage() = default;

    /// How long a transfer may go on trying before it fails.
    virtual void setMaxRetrySeconds(double /*seconds*/) {}
    /// Sends the file as it is at the time of the call.
    virtual void upload(const std::filesystem::path& file, const std::string& path, Done done) = 0;
    virtual void download(const std::string& path, const std::filesystem::path& file, Done done) = 0;
    virtual void remove(const std::string& path, Done done) = 0;
};

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void setDefaults(Values defaults) = 0;
    /// The service may answer from a fetch younger than `cacheSeconds`. Nothing is served until it is activated.
    virtual void fetch(int cacheSeconds, Done done) = 0;
    /// Activated values outlast the launch.
    virtual void activateFetched() = 0;
    /// The activated value, else the default, else empty.
    virtual std::string value(const std::string& key) const = 0;
};

struct Parameter {
    std::string key;
    std::variant<std::int64_t, std::string> value;
};

class Service {
public:
    virtual ~Service() = default;

    /// Made on the first call with that name.
    virtual App& app(const AppOptions& options = {}) = 0;
    virtual Storage& storage() = 0;
    virtual RemoteConfig& remoteConfig() = 0;

    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    /// Registers for push messages, without asking the player for permission.
    virtual void startMessaging() {}

    /// The listener gets each link that opened the game, once: after it is set, and after `fetchLinks`.
    virtual void setLinkListener(std::function<void(const std::string& url)> listener) = 0;
    virtual void fetchLinks() = 0;
};

/// Null when the game runs without a cloud.
Service* service();
/// The caller keeps the service alive until it installs another, or null.
void install(Service* service);

/// Whether text from outside is fit to be one step of a path: letters, digits, "-" and "_", and not too many.
bool isPlainKey(const std::string& text);

} // namespace cloud
