/*
 * Builds the desktop's host, cloud and social network, installs them for the game, and uninstalls
 * them on destruction. The settings go into the shared config() first, because the parts read it
 * while they are built. Afterwards the online state and links pass through here to the host, the
 * cloud or both.
 */
#include "host/desktop/DesktopDevice.h"

#include "cloud/folder/FolderCloud.h"
#include "host/Config.h"
#include "host/desktop/DesktopHost.h"
#include "social/LocalNetwork.h"

namespace host {
namespace {

constexpr std::string_view kDeepLinkScheme = "sweetspot://";

bool isOurWebLink(const std::string& url) {
    // The slash closes the domain, so a longer host name that merely begins with it does not
    // match. With an empty domain, each http or https address matches.
    const std::string domain = config().text("cloud.link_domain");
    const std::string rest = domain.empty() ? "" : domain + "/";
    return url.starts_with("https://" + rest) || url.starts_with("http://" + rest);
}

social::LocalNetwork::Account socialAccount() {
    return {config().text("social.account"), config().text("social.full_name"),
            config().text("social.answer") == "refuse"};
}

} // namespace

std::unique_ptr<DesktopDevice> DesktopDevice::install(const Options& options, std::string& error) {
    const std::optional<Config> settings =
        options.configFile.empty() ? Config() : Config::load(options.configFile, error);
    if (!settings) return nullptr;
    // Must come before the device is built: LocalAccount names its achievements file, and
    // socialAccount() fills its fields, from config().
    config() = *settings;
    return std::make_unique<DesktopDevice>(options);
}

DesktopDevice::DesktopDevice(const Options& options) {
    const std::filesystem::path folder = options.saveDir / "device";
    host_ = std::make_unique<DesktopHost>(folder, options.headless);
    cloud_ = std::make_unique<cloud::FolderCloud>(
        options.cloudDir.empty() ? options.saveDir / "cloud" : options.cloudDir, folder);
    social_ = std::make_unique<social::LocalNetwork>(socialAccount(), folder / "social.json");
    host::install(host_.get());
    cloud::install(cloud_.get());
    social::install(social_.get());

    cloud_->connection().failOn(config().text("cloud.fail"));
    setOnline(config().flag("device.online"));
    // Comes last, so that the link meets an installed host and cloud whose online state is already
    // set.
    if (!options.link.empty()) openLink(options.link);
}

DesktopDevice::~DesktopDevice() {
    // Runs before the members are destroyed, so that no installed pointer outlives its object.
    social::install(nullptr);
    cloud::install(nullptr);
    host::install(nullptr);
}

void DesktopDevice::setOnline(bool online) {
    host_->setOnline(online);
    cloud_->connection().setOnline(online);
}

void DesktopDevice::openLink(const std::string& url) {
    if (url.starts_with(kDeepLinkScheme)) {
        host_->openDeepLink(url.substr(kDeepLinkScheme.size()));
    } else if (isOurWebLink(url)) {
        cloud_->openLink(url);
    } else {
        engine::log("WARNING: Ignoring a link that is not meant for this game.");
    }
}

} // namespace host
