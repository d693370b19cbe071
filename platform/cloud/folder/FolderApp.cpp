/*
 * Keeps a database and its signed-in user in two JSON files. Disk work is done within the call,
 * and only the answer waits for a later frame. write and update share change(), which locks the
 * folder, reads the whole database, edits one node and writes everything back. The session is a
 * separate file, so several devices can share a database while each has its own user.
 */
#include "cloud/folder/FolderApp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <random>

namespace cloud {
namespace {

constexpr const char* kCurrentUser = "user";
constexpr const char* kAnonymousUser = "anonymous_user";

/// Keeps other games out of a folder between reading a database and writing it back.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        // Waits until any other holder is done. The lock is on the folder because writing replaces
        // the database file with a new one, and a lock on the old file would not guard its
        // successor.
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    int descriptor_ = -1;
};

Status damaged() {
    return {Error::Damaged, "The database file is not a JSON object."};
}

Json::Value valueAt(const Json::Value& root, const std::string& path) {
    const Json::Value* node = &root;
    for (const std::string& step : stepsOf(path)) {
        // A path that runs on below a number or text holds nothing, and indexing such a value by
        // name would be an error in JsonCpp. A missing member needs no test: a const lookup gives
        // null.
        if (!node->isObject()) return {};
        node = &(*node)[step];
    }
    return *node;
}

Json::Value& asObject(Json::Value& node) {
    if (!node.isObject()) node = Json::objectValue;
    return node;
}

} // namespace

FolderApp::FolderApp(std::filesystem::path databaseFile, std::filesystem::path sessionFile,
                     const Connection& connection)
    : databaseFile_(std::move(databaseFile)), session_(std::move(sessionFile)), connection_(connection) {}

std::string FolderApp::currentUser() const {
    const std::string user = session_.text(kCurrentUser);
    // The session file can be edited by hand, so a stored name that would not be fit for a path
    // counts as nobody signed in.
    return isPlainKey(user) ? user : "";
}

void FolderApp::signIn(const Credential& credential, Done done) {
    // The database's name stands in for a path, so the fault "sign_in:default" strikes only apps
    // with "default" in their name.
    Status status = connection_.check("sign_in", databaseFile_.stem());
    if (status.ok()) {
        const std::string user = credential.provider == Credential::Provider::Anonymous
                                     ? anonymousUser()
                                     : credential.secret.substr(credential.secret.rfind(':') + 1);
        if (isPlainKey(user)) {
            session_.set(kCurrentUser, user);
        } else {
            status = {Error::InvalidCredential, "The credential names no account."};
        }
    }
    answer(std::move(done), status);
}

void FolderApp::signOut() {
    // The anonymous user's own entry stays, so that a later anonymous sign-in on this device finds
    // the same guest and data.
    session_.remove(kCurrentUser);
}

std::string FolderApp::anonymousUser() {
    // Not the engine's random numbers: two devices that play with one seed are still two users.
    if (!isPlainKey(session_.text(kAnonymousUser))) {
        std::random_device entropy;
        session_.set(kAnonymousUser, "guest-" + std::to_string(entropy()) + std::to_string(entropy()));
    }
    return session_.text(kAnonymousUser);
}

void FolderApp::read(const std::string& path, std::function<void(const Status&, const Json::Value&)> done) {
    Status status = connection_.check("read", path);
    Json::Value value;
    if (status.ok()) {
        if (const auto root = disk::readObject(databaseFile_)) {
            value = valueAt(*root, path);
        } else {
            status = damaged();
        }
    }
    // `value` is still null if the check or the read failed, so the callback gets null with any
    // error.
    answer([done = std::move(done), value](const Status& result) { done(result, value); }, status);
}

void FolderApp::write(const std::string& path, const Json::Value& value, Done done) {
    answer(std::move(done), change(path, [&](Json::Value& node) { node = value; }));
}

void FolderApp::update(const std::string& path, const Json::Value& members, Done done) {
    // The node becomes an object once there is a member to store, so an empty update does not
    // replace a plain value. Members that are not named are left as they were.
    const auto merge = [&](Json::Value& node) {
        for (const std::string& name : members.getMemberNames()) asObject(node)[name] = members[name];
    };
    answer(std::move(done), change(path, merge));
}

// Checks under the name "write" for update too, so one fault stops both. The edit happens in
// memory, and a failure before the file is replaced leaves the database as it was.
Status FolderApp::change(const std::string& path, const std::function<void(Json::Value&)>& edit) {
    if (Status status = connection_.check("write", path); !status.ok()) return status;
    // Must be held from the read to the write. Otherwise two games could read the same state, and
    // the later write would drop the other's change.
    const FolderLock lock(databaseFile_.parent_path());
    std::optional<Json::Value> root = disk::readObject(databaseFile_);
    if (!root) return damaged();
    Json::Value* node = &*root;
    // Missing steps are created on the way, and a plain value in the middle is replaced by an
    // object. Writing to "a/b" where "a" is 5 turns "a" into an object holding "b".
    for (const std::string& step : stepsOf(path)) node = &asObject(*node)[step];
    edit(*node);
    if (!disk::writeObject(databaseFile_, *root)) return {Error::Unavailable, "The database file cannot be written."};
    return {};
}

} // namespace cloud
