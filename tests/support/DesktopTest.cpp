/*
 * Gives tests the desktop's outside view: the cloud folder is read and written straight on the
 * disk, beside the device that works on it. `restartDevice` ties that folder and the writable one
 * to a headless device, and the other methods look at what the game leaves behind, in files, in
 * the analytics log, on the top layer and as events counted in `heard`.
 */
#include "support/DesktopTest.h"

#include <fstream>

#include "disk/JsonFile.h"

using namespace engine;

namespace {

std::string wordsIn(const Node* node) {
    const auto* label = cast<Label>(node);
    std::string words = label ? label->text() + "\n" : "";
    for (const Ref<Node>& child : node->children()) words += wordsIn(child);
    return words;
}

} // namespace

std::filesystem::path sourceFolder() {
    return SWEETSPOT_SOURCE_FOLDER;
}

void DesktopTest::restartDevice() {
    // The old device is destroyed before the next is built; assigning alone would have both alive
    // for a moment.
    device.reset();
    device = std::make_unique<host::DesktopDevice>(host::DesktopDevice::Options{
        .saveDir = files().writableFolder(), .cloudDir = cloudFolder.path(), .headless = true});
}

void DesktopTest::writeCloud(const std::string& name, const std::string& text) const {
    std::ofstream(cloudFolder.path() / name) << text;
}

std::string DesktopTest::readCloud(const std::string& name) const {
    return files().read(cloudFolder.path() / name).value_or("");
}

Json::Value DesktopTest::readDatabase(const std::string& app) const {
    return disk::readObject(cloudFolder.path() / (app + ".json")).value_or(Json::Value());
}

std::vector<std::string> DesktopTest::analyticsOf(const std::string& event) const {
    // The quote that closes the name is part of the prefix, so "win" doesn't match "winner".
    // Cutting the prefix and the line's last brace from `{"event":"win","parameters":{"a":1}}`
    // leaves `{"a":1}`.
    const std::string start = R"({"event":")" + event + R"(","parameters":)";
    std::vector<std::string> found;
    std::ifstream log(cloudFolder.path() / "analytics.log");
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(start)) found.push_back(line.substr(start.size(), line.size() - start.size() - 1));
    }
    return found;
}

Node* DesktopTest::onTop(const std::string& name) {
    return director().topLayer()->findDescendant(name);
}

std::string DesktopTest::takeMessage() {
    const std::string words = wordsIn(director().topLayer());
    director().topLayer()->removeAllChildren();
    return words;
}

void DesktopTest::hear(const std::string& event) {
    subscriptions_.push_back(events().listen(event, [this, event] { ++heard[event]; }));
}
