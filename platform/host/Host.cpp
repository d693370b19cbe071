#include "host/Host.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "host/Listener.h"

namespace host {
namespace {

Host* installedHost = nullptr;
Listener* installedListener = nullptr;
std::vector<Notice> waitingNotices;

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
    installedHost = host;
}

void setListener(Listener* listener) {
    installedListener = listener;
    if (listener) engine::scheduler().post(deliverWaitingNotices);
}

void notify(Notice notice) {
    engine::scheduler().post([notice = std::move(notice)] {
        waitingNotices.push_back(notice);
        deliverWaitingNotices();
    });
}

} // namespace host
