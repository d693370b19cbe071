#pragma once

#include <functional>
#include <string>

#include "data/economy/CurrencyType.h"
#include "engine/Engine.h"
#include "framework/ScreenName.h"

class MOXBaseLayer;

/// How many icons stand for a payment.
inline constexpr int kIconsPerFlight = 8;

/// Where a screen's flying icons of that currency land, in its content node.
engine::Vec2 getDestinationPosForCurrencyType(currency_type a_eCurrency, e_ScreenName a_eScreen);

/// Flies one icon, which must have a parent. On landing it is removed and `a_onLanding` gets the count and the tag.
void startTestCurrencyAnim(engine::Sprite* a_ptrIcon, engine::Vec2 a_from, engine::Vec2 a_to,
                           const std::function<void(int, const std::string&)>& a_onLanding, int a_iCount,
                           const std::string& a_strTag);

/// A stream of currency icons across a screen's content node.
struct CurrencyFlight {
    currency_type currency = currency_type::Invalid;
    engine::Vec2 from;
    engine::Vec2 to;
    std::string tag;
    int icons = kIconsPerFlight;
    engine::Vec2 anchor = engine::anchor::kCentre;
    /// Before the first icon.
    float delay = 0;
};

/// Sends the icons off one after another. When the last has landed, `rewardAnimCompleted` gets the flight's tag.
void startCurrencyFlight(MOXBaseLayer& a_screen, const CurrencyFlight& a_flight);

/// The same for a payment that flies from the middle of one of the screen's nodes to its place on the currency bar.
void flyCurrency(MOXBaseLayer& a_screen, currency_type a_eCurrency, const engine::Node& a_source,
                 const std::string& a_strTag, int a_iIcons = kIconsPerFlight, float a_fDelay = 0);
