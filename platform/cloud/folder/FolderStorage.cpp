/*
 * Stores files by copying them into and out of a folder, with the storage path as the path below
 * it. The copy or removal is finished before the call returns, and only its answer is deferred.
 * The connection's check comes before any path is joined to the folder: it refuses "..", and a
 * leading slash, which would make the join drop the folder altogether.
 */
#include "cloud/folder/FolderStorage.h"

#include "disk/JsonFile.h"

namespace cloud {
namespace {

Status outcome(bool succeeded) {
    return succeeded ? Status{} : Status{Error::Unavailable, "The file cannot be read or written."};
}

} // namespace

FolderStorage::FolderStorage(std::filesystem::path folder, const Connection& connection)
    : folder_(std::move(folder)), connection_(connection) {}

void FolderStorage::upload(const std::filesystem::path& file, const std::string& path, Done done) {
    const Status status = connection_.check("upload", path);
    answer(std::move(done), status.ok() ? outcome(disk::copyFile(file, folder_ / path)) : status);
}

void FolderStorage::download(const std::string& path, const std::filesystem::path& file, Done done) {
    // Checked for existence first, so that a missing file is told apart from one that cannot be
    // copied.
    const Status status = checkStored("download", path);
    answer(std::move(done), status.ok() ? outcome(disk::copyFile(folder_ / path, file)) : status);
}

void FolderStorage::remove(const std::string& path, Done done) {
    const Status status = checkStored("remove", path);
    std::error_code error;
    // The removal also gives false when nothing was there, so a file that vanishes after the check
    // is reported as unavailable.
    answer(std::move(done), status.ok() ? outcome(std::filesystem::remove(folder_ / path, error)) : status);
}

Status FolderStorage::checkStored(const std::string& operation, const std::string& path) const {
    if (Status status = connection_.check(operation, path); !status.ok()) return status;
    std::error_code error;
    if (std::filesystem::exists(folder_ / path, error)) return {};
    // exists() gives false on an error as well, and "not found" is said only when the look itself
    // succeeded.
    return error ? outcome(false) : Status{Error::NotFound, "There is no such file."};
}

} // namespace cloud
