#pragma once

#include "data/controllers/MOXUserDataController.h"
#include "data/staff/MOXStaffData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "support/ShellTest.h"

/// A career at its season home, from which the squad and staff screens are opened.
class ClubTest : public ShellTest {
protected:
    void SetUp() override {
        saveCareer();
        open();
    }
    void TearDown() override { EXPECT_EQ(engine::takeProblems(), std::vector<std::string>()); }

    static MOXBaseLayer& top() { return *engine::cast<MOXBaseLayer>(shell().state().screens.top()); }
    static MOXStaffData& staff() { return *data().staffData(); }
    static void setDollars(int amount) {
        data().user->collectCurrencyReward(currency_type::ZeltoDollars, amount + 1, "test");
        data().user->deductCurrency(currency_type::ZeltoDollars, dollars() - amount, "test");
    }

    /// Lets the screen slide in, and closes its help if that is open.
    static void settle() {
        runSeconds(0.6);
        if (shown("PANEL_advice")) tap(shown("PANEL_advice")->children().front());
        runSeconds(0.2);
    }
    static void goTo(e_ScreenName screen, std::optional<StaffMemberTag> tag = {}) {
        shell().UIButtonPressedCallback(nullptr, screen,
                                        tag ? engine::Integer::create(static_cast<int>(*tag)) : nullptr);
        settle();
    }
    static void choose(const std::string& button) {
        engine::Node* node = shown(button);
        ASSERT_NE(node, nullptr) << button;
        tap(engine::cast<engine::Menu>(node) ? node->children().front().get() : node);
        settle();
    }

    /// A visible node of the top screen, by name, picture or text, that is not on a page out of sight.
    static engine::Node* shown(const std::string& what) { return shownUnder(top(), what); }

private:
    static engine::Node* shownUnder(engine::Node& node, const std::string& what) {
        const bool isPageOutOfSight =
            engine::cast<MOXBaseLayer>(&node) && std::abs(node.toScene({}).x) > engine::director().visibleSize().width;
        if (!node.isVisible() || isPageOutOfSight) return nullptr;
        const auto* label = engine::cast<engine::Label>(&node);
        const auto* sprite = engine::cast<engine::Sprite>(&node);
        if (label ? label->text() == what : node.name() == what || (sprite && sprite->imageName() == what))
            return &node;
        for (const auto& child : node.children())
            if (engine::Node* found = shownUnder(*child, what)) return found;
        return nullptr;
    }
};
