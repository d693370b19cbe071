#include "framework/support/ErrorReport.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "framework/support/JsonFiles.h"
#include "host/Config.h"
#include "support/DesktopTest.h"

using namespace engine;
using ErrorReport = DesktopTest;

TEST_F(ErrorReport, TheSignatureIsTheDigestOfKeyThenBody) {
    EXPECT_EQ(getXSignatureString("a", "bc"), "X-Signature: a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(ErrorReport, ReachesTheWebServiceSignedUnlessOffline) {
    constexpr const char* kKey = "aKeyOfTwentyLetters0";
    std::vector<httplib::Request> received;
    httplib::Server server;
    server.Post("/api/mox2/exception/handled/", [&](const auto& request, auto&) { received.push_back(request); });
    host::config().set("web.service_host", "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    host::config().set("web.signing_key", kKey);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    logCrashHandledEvent("here", "this", "more");
    device->setOnline(false);
    logCrashHandledEvent("there", "that");
    while (http().busy()) runFrames(1);
    server.stop();
    serving.join();

    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ("X-Signature: " + received[0].get_header_value("X-Signature"),
              getXSignatureString(kKey, received[0].body));
    const Dictionary* report = convertJsonStringToDictionary(received[0].body);
    EXPECT_THAT(report->text("version"), testing::EndsWith("-android"));
    for (auto [key, text] : {std::pair{"location", "here"}, {"cause", "this"}, {"extra", "more"}})
        EXPECT_EQ(report->dictionary("params")->text(key), text);
    EXPECT_EQ(analyticsOf("Exception_Handled").size(), 2U);
    EXPECT_FALSE(logged(kKey));
}
