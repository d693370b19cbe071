#pragma once

#include <json/value.h>

#include <map>
#include <memory>

#include "cloud/folder/FolderCloud.h"
#include "host/desktop/DesktopDevice.h"
#include "support/EngineTest.h"

/// The project's own folder, for the examples in docs/.
std::filesystem::path sourceFolder();

/// The engine with the desktop's stand-ins at their default settings, on an empty cloud folder.
class DesktopTest : public EngineTest {
protected:
    DesktopTest() { restartDevice(); }

    /// Installs the device afresh on the writable folder, with the settings now in `host::config()`.
    void restartDevice();
    void failCloud(const std::string& fault) { device->cloud().connection().failOn(fault); }

    void writeCloud(const std::string& name, const std::string& text) const;
    /// Empty when the file is missing.
    std::string readCloud(const std::string& name) const;
    Json::Value readDatabase(const std::string& app = "default") const;
    /// The parameters of every analytics event of that name, as JSON.
    std::vector<std::string> analyticsOf(const std::string& event) const;

    /// A part of a stand-in's card or of a message box; null when it is not up.
    static engine::Node* onTop(const std::string& name);
    /// All the words on the top layer, which is then emptied.
    static std::string takeMessage();

    /// From now on, counts the event in `heard`.
    void hear(const std::string& event);

    TemporaryFolder cloudFolder;
    std::unique_ptr<host::DesktopDevice> device;
    std::map<std::string, int> heard;

private:
    std::vector<engine::Subscription> subscriptions_;
};
