#pragma once

#include <fstream>

#include "framework/FileNames.h"
#include "framework/support/TextUtils.h"
#include "support/Journey.h"
#include "support/Tables.h"

/// A journey on which money changes hands, made by a player who is sometimes impatient.
class WalletJourney : public Journey {
protected:
    static constexpr const char* kHome = "season_home_layer";

    int saved(const char* section, const char* field) const {
        return std::stoi(readSave(FileName::kUserData)[section][field].asString());
    }
    int tokens() const { return saved("currency", "zelto_tokens"); }
    int dollars() const { return saved("currency", "zelto_dollars"); }

    /// The digits of a label.
    int amountOn(const std::string& label) {
        std::string digits = find(label).value().text;
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return std::stoi(digits);
    }
    bool showsImage(const std::string& ending) {
        return std::ranges::any_of(tree(), [&](const Node& node) { return node.image.ends_with(ending); });
    }

    /// The game opens with whatever offer that wallet earns.
    void reopenWith(int tokenBalance, int dollarBalance) {
        editSave(FileName::kUserData, [&](Json::Value& save) {
            save["currency"]["zelto_tokens"] = std::to_string(tokenBalance);
            save["currency"]["zelto_dollars"] = std::to_string(dollarBalance);
        });
        open();
    }

    /// On screen now, and in the save after a kill and a relaunch.
    void expectWallet(int tokenBalance, int dollarBalance) {
        wait(3);
        // A stray back key asks whether to quit, which hides the currency bar.
        if (canPress("BTN_no")) press("BTN_no");
        for (int balance : {tokenBalance, dollarBalance}) {
            const std::string text = formatNumberByAddingCommas(balance);
            EXPECT_GT(std::ranges::count(tree(), text, &Node::text), 0) << text << " is not on screen";
        }
        open();
        EXPECT_EQ(tokens(), tokenBalance);
        EXPECT_EQ(dollars(), dollarBalance);
    }

    /// The device's settings from the next launch on.
    void configure(const std::string& settings) {
        const auto file = saveDir() / "test.conf";
        std::ofstream(file) << settings;
        standingOptions = {"--config", file};
    }

    void closeHelp() {
        if (canPress("PANEL_advice")) press("PANEL_advice");
    }
    /// Presses the button, and closes any help that this opens.
    void choose(const std::string& button) {
        press(button);
        closeHelp();
    }
    /// Past whatever is on offer.
    void goHome() {
        until(kHome);
        wait(1);
        closeHelp();
    }

    /// Two quick taps on one spot, the second on whatever is there by then.
    void doubleTap(const std::string& button) {
        waitFor("the button " + button, [&] { return canPress(button); });
        const auto nodes = tree();
        const auto pressable = [&](const Node& node) { return node.button && node.name == button; };
        const engine::Vec2 middle = std::find_if(nodes.rbegin(), nodes.rend(), pressable)->box.centre();
        for (int i = 0; i < 2; ++i) run(engine::format("tap %f %f", middle.x, middle.y));
    }
    /// Everything at once, which leaves the coins in the air.
    void hammer(const std::string& button) {
        doubleTap(button);
        for (const char* command : {"key back", "background", "foreground"}) run(command);
    }
};
