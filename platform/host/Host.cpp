#include "host/Host.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "host/Listener.h"

namespace host {
namespace {

Host* installedHost = nullptr;
Listener* installedListener = nullptr;
std::vector<Notice> waitingNotices;
/// Counts the hosts that have gone: what one of them said and nobody heard is not taken for news of the next.
std::atomic<int> hostsGone = 0;

void deliverWaitingNotices() {
    if (!installedListener) return;
    for (const Notice& notice : std::exchange(waitingNotices, {})) notice(*installedListener);
}

} // namespace

Host& device() {
    static Host none;
    return installedHost ? *installedHost : none;
}

void install(Host* host) {
    if (!host && installedHost) {
        ++hostsGone;
        waitingNotices.clear();
    }
    installedHost = host;
}

void setListener(Listener* listener) {
    installedListener = listener;
    if (listener) engine::scheduler().post(deliverWaitingNotices);
}

void notify(Notice notice) {
    engine::scheduler().post([notice = std::move(notice), sentBefore = hostsGone.load()] {
        if (sentBefore != hostsGone) return;
        waitingNotices.push_back(notice);
        deliverWaitingNotices();
    });
}

} // namespace host
