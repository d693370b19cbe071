/*
 * Puts a career into a known state with chosen balances, then presses buttons, reads the screen on
 * top and looks into the save. start() comes first: it makes the device and opens the shell
 * through which the other helpers work. go() and answer() run simulated time after acting, so a
 * check can follow them directly.
 */
#pragma once

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "framework/FileNames.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/screens/UIOverlaysManager.h"
#include "host/Config.h"
#include "host/desktop/DesktopDevice.h"
#include "support/ShellTest.h"
#include "support/Tables.h"

/// A career on a desktop device, with its test store and video card, and the credits as the screen to come back to.
class ShopTest : public ShellTest {
protected:
    static constexpr e_ScreenName kBackdrop = e_ScreenName::Credits;

    ~ShopTest() override { EXPECT_EQ(engine::takeProblems(), std::vector<std::string>{}); }

    void start(int tokenBalance, int dollarBalance) {
        device = std::make_unique<host::DesktopDevice>(host::DesktopDevice::Options{
            .saveDir = saveFolder.path(), .cloudDir = cloudFolder.path(), .headless = true});
        saveCareer();
        open();
        shell().getUIOverlaysManager()->closeAllOverlays();
        setBalance(currency_type::ZeltoTokens, tokenBalance, tokens());
        setBalance(currency_type::ZeltoDollars, dollarBalance, dollars());
        go(kBackdrop);
    }
    static void go(e_ScreenName screen) {
        shell().UIButtonPressedCallback(nullptr, screen, nullptr);
        runSeconds(1);
    }
    // Books the difference alone: 20 wanted with 50 held deducts 30, and equal amounts book
    // nothing. `held` has to be the present balance, or the result is off by the error.
    static void setBalance(currency_type currency, int wanted, int held) {
        if (wanted > held) data().user->addCurrency(currency, wanted - held, "test");
        if (wanted < held) data().user->deductCurrency(currency, held - wanted, "test");
    }

    static MOXBaseLayer& screenOnTop() { return *engine::cast<MOXBaseLayer>(shell().state().screens.top()); }
    static engine::Node* onScreen(const std::string& name) { return screenOnTop().findDescendant(name); }
    static bool shows(const std::string& name) { return onScreen(name) && onScreen(name)->isShown(); }
    static std::string textOf(const std::string& name) {
        const auto* label = screenOnTop().findElement<engine::Label>(name);
        return label ? label->text() : "(no label)";
    }
    /// Presses a button of the test store's card, the video card or a message box.
    static void answer(const std::string& button) {
        runSeconds(0.5);
        // A missing button ends this function but not the test that called it, which goes on to
        // its next step.
        const engine::Node* node = engine::director().topLayer()->findDescendant(button);
        ASSERT_NE(node, nullptr) << button;
        tap(node);
        runSeconds(0.2);
    }
    static bool isLoading() { return find("loader_layer") != nullptr; }
    /// What a relaunch would find.
    int saved(const std::string& field) const {
        const std::string text = readSave(FileName::kUserData);
        // Reads the first run of digits after the quoted name, so "zelto_tokens":125 gives 125.
        // Without the name the inner find returns npos, the outer search starts past the end, and
        // the result is -1.
        const std::size_t at = text.find_first_of("0123456789", text.find('"' + field + '"'));
        return at == std::string::npos ? -1 : std::stoi(text.substr(at));
    }

    TemporaryFolder cloudFolder;
    // Declared after the folder so that it is destroyed before it.
    std::unique_ptr<host::DesktopDevice> device;
};
