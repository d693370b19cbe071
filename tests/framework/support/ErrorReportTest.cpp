/*
 * Sends crash reports to a small web server on this machine and checks what arrives there, what is
 * logged and how failures end. serve() binds a free port, points the configuration at it and runs
 * the server on a thread of its own, while the test's frames carry the client along.
 * awaitAnswers() runs frames until no request is under way and then reads the statuses out of the
 * log.
 */
#include "framework/support/ErrorReport.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/support/JsonFiles.h"
#include "host/Config.h"
#include "services/web/Http.h"
#include "support/DesktopTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The web service, on the loopback interface.
class ErrorReport : public DesktopTest {
protected:
    // Joins the server's thread also when a test ends early: destroying a thread that is still
    // joinable would end the program.
    ~ErrorReport() override { stopServing(); }

    void serve(httplib::Server::Handler answer) {
        server.Post("/api/mox2/exception/handled/", std::move(answer));
        // The port is chosen by the system, so it is known only after binding and must go into the
        // configuration before a report is sent.
        const int port = server.bind_to_any_port("127.0.0.1");
        host::config().set("web.service_host", "http://127.0.0.1:" + std::to_string(port));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void stopServing() {
        server.stop();
        // The check lets this be called twice, as happens when a test stops the server and the
        // destructor does so again.
        if (serving.joinable()) serving.join();
    }

    /// The status logged of each answer, once no request is under way.
    std::vector<std::string> awaitAnswers() {
        constexpr std::string_view kPrefix = "Http Response, status: ";
        while (http().busy()) runFrames(1);
        std::vector<std::string> answers;
        // Goes through the log from its beginning, so a second call returns the earlier statuses
        // as well as the new ones.
        for (const std::string& line : logLines)
            if (line.starts_with(kPrefix)) answers.push_back(line.substr(kPrefix.size()));
        return answers;
    }

private:
    httplib::Server server;
    std::thread serving;
};

} // namespace

TEST_F(ErrorReport, TheSignatureIsTheDigestOfKeyThenBody) {
    // This is the SHA-1 digest of "abc", so the key and the body are joined with nothing between
    // them.
    EXPECT_EQ(getXSignatureString("a", "bc"), "X-Signature: a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(ErrorReport, ReachesTheWebServiceSignedUnlessOffline) {
    constexpr const char* kKey = "aKeyOfTwentyLetters0";
    std::vector<httplib::Request> received;
    serve([&](const auto& request, auto&) { received.push_back(request); });
    host::config().set("web.signing_key", kKey);

    logCrashHandledEvent("here", "this", "more");
    // Offline, the second report is not sent, though it still counts as an analytics event: one
    // request is received and two events are found.
    device->setOnline(false);
    logCrashHandledEvent("there", "that");
    awaitAnswers();
    // The handler fills received on the server's thread. Stopping joins that thread, so the list
    // can be read below without a lock.
    stopServing();

    ASSERT_EQ(received.size(), 1U);
    // The signature is worked out again over the body as received, so it matches only if the
    // signed bytes are the ones that were sent.
    EXPECT_EQ("X-Signature: " + received[0].get_header_value("X-Signature"),
              getXSignatureString(kKey, received[0].body));
    const Dictionary* report = convertJsonStringToDictionary(received[0].body);
    EXPECT_THAT(report->text("version"), testing::EndsWith("-android"));
    for (auto [key, text] : {std::pair{"location", "here"}, {"cause", "this"}, {"extra", "more"}})
        EXPECT_EQ(report->dictionary("params")->text(key), text);
    EXPECT_EQ(analyticsOf("Exception_Handled").size(), 2U);
    EXPECT_FALSE(logged(kKey));
}

TEST_F(ErrorReport, AnAnswerIsLoggedByItsStatusAloneAndNothingIsRetried) {
    serve([](const auto&, httplib::Response& response) {
        response.status = 500;
        std::string answer(100'000, 'x');
        // The word stands after 100,000 other characters and must not turn up in the log, wherever
        // an answer might be cut off.
        answer.append("broken");
        response.set_content(answer, "text/plain");
    });
    logCrashHandledEvent("here", "this");
    EXPECT_THAT(awaitAnswers(), ElementsAre("500"));

    // With no server to answer, the status logged is 0. The single 500 before it shows that the
    // first report was not sent again.
    stopServing();
    logCrashHandledEvent("there", "that");
    EXPECT_THAT(awaitAnswers(), ElementsAre("500", "0"));
    EXPECT_FALSE(logged("broken"));
}

TEST_F(ErrorReport, FramesGoOnWhileASilentServerIsTimedOut) {
    // asked tells the test that the request has arrived, and released holds the handler back until
    // the test lets it go.
    std::atomic_flag asked, released;
    serve([&](const auto&, httplib::Response& response) {
        asked.test_and_set();
        released.wait(false);
        response.set_content("too late", "text/plain");
    });
    // The connect time-out stays at its 10 s: once connected, only the read time-out counts.
    KZ::Http::getInstance()->setReadTimeout(1);
    const auto start = std::chrono::steady_clock::now();

    logCrashHandledEvent("here", "this");
    while (!asked.test() && http().busy()) runFrames(1);
    // The request is now waiting in the handler. These frames must run to their end while it does,
    // which a blocking read would prevent.
    runFrames(10);
    EXPECT_TRUE(http().busy());
    EXPECT_THAT(awaitAnswers(), ElementsAre("0"));
    // The read time-out is 1 s; the limit of 6 s leaves room for a slow machine but stays below
    // the 10 s of the connect time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    KZ::Http::getInstance()->removeHttpClient();

    // Must come before the server is stopped: its thread could not be joined while the handler
    // still waits for this flag.
    released.test_and_set();
    released.notify_all();
    stopServing();
}
