/*
 * Works the game as a player would, by looking at the nodes in the window and touching them
 * through the driver. Whatever has to wait for the game goes through waitUntil, which runs frame
 * after frame until a condition holds. A missing button or a page that does not turn therefore
 * ends in an exception and not in an endless loop.
 */
#include "gallery/Visitor.h"

#include <stdexcept>

#include "framework/hud/MOXHelpHUD.h"
#include "framework/widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr int kPatienceFrames = 60 * kFramesPerSecond;
constexpr double kRestSeconds = 1.6;
constexpr double kSwipeSeconds = 0.2;
constexpr int kMostHelpMessages = 4;

bool isOpenHelp(const SeenNode& seen) {
    const auto* help = cast<MOXHelpHUD>(seen.node);
    return help && help->getHudIsBlocking();
}

/// The sum of the page numbers of all pagers.
int pagesShown(const Node& node) {
    // A sum lets swipe notice a turn without knowing which pager took it: pages 2 and 0 give 2,
    // and 3 once either moves on.
    const auto* pager = cast<ScrollLayer>(&node);
    int pages = pager ? pager->getCurrentPageNo() : 0;
    for (const auto& child : node.children()) pages += pagesShown(*child);
    return pages;
}

} // namespace

bool Visitor::sees(const std::string& sight) const {
    if (driver_.topScreen() == sight) return true;
    const auto screens = driver_.screens();
    // A screen that is open but covered does not count as seen, even if some node in the window
    // bears its name.
    if (std::ranges::count(screens, sight) > 0) return false;
    return std::ranges::any_of(driver_.look(), [&](const SeenNode& seen) {
        return seen.name == sight || seen.text == sight || seen.image == sight;
    });
}

void Visitor::waitUntil(const std::string& what, const std::function<bool()>& happened) {
    // The condition is asked before the first frame, so one that holds already costs no frame.
    for (int frames = 0; !happened(); ++frames) {
        if (frames == kPatienceFrames) throw std::runtime_error(what + " never came");
        driver_.runFrames(1);
    }
}

void Visitor::tap(const std::string& button) {
    Vec2 point;
    waitUntil("the button " + button, [&] {
        const auto seen = driver_.look();
        // Looks afresh on each try, so the point tapped comes from the latest frame.
        const auto found = std::ranges::find_if(
            seen, [&](const SeenNode& each) { return each.pressable && each.name.starts_with(button); });
        if (found != seen.end()) point = found->box.centre();
        return found != seen.end();
    });
    driver_.tap(point);
}

void Visitor::swipe() {
    // Pagers take swipes only below a fixed height, which on a tall window lies under its middle.
    const Vec2 start = director().frameSize().at(0.5F, 0.56F);
    // Over half a page, yet starting inside the page arrows on a wide window.
    const Vec2 reach{start.x * 0.54F, 0};
    const auto before = pagesShown(*director().scene());
    driver_.drag(start + reach, start - reach, kSwipeSeconds);
    waitUntil("the next page", [&] { return pagesShown(*director().scene()) != before; });
}

void Visitor::settle() {
    driver_.runSeconds(kRestSeconds);
    for (int closed = 0; closed < kMostHelpMessages; ++closed) {
        if (!director().topLayer()->children().empty() || std::ranges::none_of(driver_.look(), isOpenHelp)) return;
        driver_.tap(director().frameSize().centre());
        driver_.runSeconds(kRestSeconds);
    }
}
