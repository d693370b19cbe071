/*
 * Declares cloud storage that works directly on a local folder.
 */
#pragma once

#include "cloud/Cloud.h"
#include "cloud/folder/Connection.h"

namespace cloud {

/// Storage whose paths are files under a folder.
class FolderStorage : public Storage {
public:
    FolderStorage(std::filesystem::path folder, const Connection& connection);

    void upload(const std::filesystem::path& file, const std::string& path, Done done) override;
    void download(const std::string& path, const std::filesystem::path& file, Done done) override;
    void remove(const std::string& path, Done done) override;

private:
    // Passes if the connection allows the operation and the path exists; download and remove begin
    // with it, while upload may create a new path.
    Status checkStored(const std::string& operation, const std::string& path) const;

    std::filesystem::path folder_;
    // Belongs to the caller and must outlive this object.
    const Connection& connection_;
};

} // namespace cloud
