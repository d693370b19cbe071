#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/Cloud.h"

/// What the source files of `KZ::Firebase` share.
namespace CloudAccess {

// Null when the game runs without a cloud.
cloud::App* defaultApp();
cloud::App* specialBatApp();

/// Empty without the app, or while nobody is signed in to it.
std::string userOf(const cloud::App* a_ptrApp);

/// Calls back with the value, which is null where the database holds none, or with nothing after logging a failure.
void read(cloud::App& a_app, const std::string& a_strPath, const char* a_strLogPrefix,
          std::function<void(const std::optional<Json::Value>&)> a_callback);

/// Absent when the record is no map, or the member is missing or of another kind.
template <class T>
std::optional<T> member(const Json::Value& a_record, const char* a_strKey) {
    if (!a_record.isObject() || !a_record[a_strKey].is<T>()) return std::nullopt;
    return a_record[a_strKey].as<T>();
}

} // namespace CloudAccess
