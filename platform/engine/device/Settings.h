#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the game. Changes are written by `flush`, and at the latest at the end of the frame.
class Settings {
public:
    /// Loads the store. A damaged one is kept under another name, and the defaults apply.
    void open(std::filesystem::path file);
    /// Through the save writer when one is given, else here once the writer is done: it writes the store too. True when
    /// written, or given to the writer.
    bool flush();
    /// Takes the store's writing from here on: `flush` only marks the values as written and calls it.
    void setWriter(std::function<void()> write) { writer_ = std::move(write); }
    const std::filesystem::path& file() const { return file_; }
    /// The store's text with these values changed, as `flush` would write it.
    std::string textWith(const std::map<std::string, std::string>& changes) const;
    /// A value that has reached the store's file by another way.
    void adopt(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }

    bool contains(std::string_view key) const { return values_.contains(key); }
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    bool flag(std::string_view key, bool fallback = false) const;
    int integer(std::string_view key, int fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;

    void setText(std::string_view key, std::string_view value);
    void setFlag(std::string_view key, bool value);
    void setInteger(std::string_view key, int value);
    void setNumber(std::string_view key, double value);
    void remove(std::string_view key);

    /// `flush`, unless it has already failed for these very values.
    void flushChanges();

private:
    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    std::function<void()> writer_;
    bool unsaved_ = false;
    bool changedSinceFlush_ = false;
};

Settings& settings();

} // namespace engine
