/*
 * Performs HTTP requests with libcurl, each on a thread of its own, and hands the answers back
 * through the scheduler. `send` files the completion under a new id and starts a worker, which
 * blocks in `perform` and then posts its response with that id. The posted work takes the transfer
 * out of the map and calls the completion. A cancelled transfer is no longer in the map, so an
 * answer that comes late finds no entry and is dropped.
 */
#include "engine/device/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/OpenedLibrary.h"
#include "engine/base/Scheduler.h"

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 5;

/// The HTTP library, opened on the first transfer's thread rather than with the program: it brings some thirty
/// libraries with it, whose loading would otherwise delay every start.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

/// Null when the library or one of its functions is missing, or it will not start.
const Curl* curlLibrary() {
    static const Curl* opened = nullptr;
    static std::once_flag once;
    // Workers may arrive together: one opens the library while the others wait. A failure is
    // remembered too, and not tried again.
    std::call_once(once, [] {
        void* library = engine::openLibrary("libcurl.so.4");
        if (!library) return;
        static Curl curl;
        const auto find = [library](auto& function, const char* name) {
            return engine::findFunction(library, function, name);
        };
        if (find(curl.globalInit, "curl_global_init") && find(curl.init, "curl_easy_init") &&
            find(curl.setopt, "curl_easy_setopt") && find(curl.perform, "curl_easy_perform") &&
            find(curl.getinfo, "curl_easy_getinfo") && find(curl.strerror, "curl_easy_strerror") &&
            find(curl.cleanup, "curl_easy_cleanup") && find(curl.slistAppend, "curl_slist_append") &&
            find(curl.slistFreeAll, "curl_slist_free_all") && curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            opened = &curl;
    });
    return opened;
}

// Destroying an entry asks its worker to stop and joins it, so removal can block until the thread
// has returned.
struct Transfer {
    Http::Completion completion;
    std::jthread worker;
};

/// Main thread only: a worker hands its answer back by id.
std::map<long, Transfer>& transfers() {
    static auto* underWay = new std::map<long, Transfer>;
    return *underWay;
}

std::size_t append(const char* bytes, std::size_t size, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Tested before the chunk is added, so the text can pass the limit by one chunk. Returning 0
    // for a chunk that has bytes makes libcurl fail the transfer.
    if (text.size() > kLargestBody) return 0;
    text.append(bytes, size * count);
    return size * count;
}

std::size_t discard(const char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

/// Watches one transfer: it ends when the program stops it, or when nothing has moved for the read time-out.
struct Watch {
    CURL* curl;
    std::stop_token stop;
    std::chrono::duration<double> readTimeout;
    // No real total is -1, so the first look counts as movement.
    curl_off_t moved = -1;
    std::chrono::steady_clock::time_point lastMoved = std::chrono::steady_clock::now();
    bool timedOut = false;
};

// libcurl calls this during the transfer, also while nothing moves; a result other than 0 aborts
// it. With a read time-out of 10 seconds, a transfer whose last byte was noticed at second 3 ends
// at the first call after second 13.
int abortWhenStoppedOrStalled(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& watch = *static_cast<Watch*>(data);
    if (watch.stop.stop_requested()) return 1;
    const auto now = std::chrono::steady_clock::now();
    // Until the connection stands, the connect time-out rules.
    curl_off_t connected = 0;
    curlLibrary()->getinfo(watch.curl, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0 || received + sent != watch.moved) {
        watch.moved = received + sent;
        watch.lastMoved = now;
    } else if (now - watch.lastMoved > watch.readTimeout) {
        watch.timedOut = true;
        return 1;
    }
    return 0;
}

HttpResponse perform(const HttpRequest& request, std::stop_token stop) {
    const Curl* library = curlLibrary();
    if (!library) return {.error = "the HTTP library could not start"};
    const Curl& lib = *library;
    HttpResponse response;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(lib.init(), lib.cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "the HTTP library could not start"};

    curl_slist* headers = nullptr;
    // libcurl does not copy this list, so it must last until `perform` has returned.
    for (const std::string& header : request.headers) headers = lib.slistAppend(headers, header.c_str());
    lib.setopt(curl, CURLOPT_URL, request.url.c_str());
    lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    lib.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    lib.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    lib.setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    lib.setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with many
    // threads.
    lib.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
    lib.setopt(curl, CURLOPT_WRITEFUNCTION, request.keepsBody ? append : discard);
    lib.setopt(curl, CURLOPT_WRITEDATA, &response.body);
    lib.setopt(curl, CURLOPT_HEADERFUNCTION, append);
    lib.setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    // Without this libcurl does not call the progress function, and neither a stop nor a stall
    // would be noticed.
    lib.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    Watch watch{.curl = curl,
                .stop = std::move(stop),
                .readTimeout = std::chrono::duration<double>(request.readTimeoutSeconds)};
    lib.setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStoppedOrStalled);
    lib.setopt(curl, CURLOPT_XFERINFODATA, &watch);
    if (request.method != "GET") {
        lib.setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The explicit size lets the body hold zero bytes. The body is not copied either:
        // `request` has to outlive the transfer.
        lib.setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        lib.setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode result = lib.perform(curl);
    lib.slistFreeAll(headers);
    // Asked first, since libcurl reports a stall and a stop alike, as an abort by the callback.
    if (watch.timedOut) return {.error = "no answer within the read time-out"};
    // Errors return a fresh response, without the part received so far. A status such as 404 is no
    // error here: it comes back with its headers and body.
    if (result != CURLE_OK) return {.error = lib.strerror(result)};
    long status = 0;
    lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

void finish(long id, HttpResponse response) {
    scheduler().post([id, response = std::move(response)] {
        // Taken out before the completion runs, so that it may send again or cancel the rest, and
        // `busy` no longer counts this one. The worker is joined as the entry dies; posting was
        // its last step.
        const auto transfer = transfers().extract(id);
        if (transfer && transfer.mapped().completion) transfer.mapped().completion(response);
    });
}

} // namespace

void Http::send(HttpRequest request, Completion completion) {
    static long lastId = 0;
    const long id = ++lastId;
    Transfer& transfer = transfers()[id];
    transfer.completion = std::move(completion);
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        // Goes through the scheduler as well, so the completion does not run inside `send`.
        finish(id, {.error = "not a web address", .tag = request.tag});
        return;
    }
    transfer.worker = std::jthread([id, request = std::move(request)](std::stop_token stop) {
        HttpResponse response = perform(request, std::move(stop));
        response.tag = request.tag;
        finish(id, std::move(response));
    });
}

bool Http::busy() const {
    return !transfers().empty();
}

void Http::cancelAll() {
    // All are asked to stop before `clear` joins them one by one, so that they wind down together.
    // Their completions are not called.
    for (auto& [id, transfer] : transfers()) transfer.worker.request_stop();
    transfers().clear();
}

Http& http() {
    static Http instance;
    return instance;
}

} // namespace engine
