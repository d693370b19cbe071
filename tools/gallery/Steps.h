#pragma once

#include "data/economy/CurrencyType.h"
#include "framework/ScreenName.h"
#include "gallery/Tour.h"

enum class animation_type;
enum class BatPopupState;
enum class GameState;
enum class UpsellType;

/// The steps of the tour. Unless it says otherwise, each leaves the screen at rest with its help closed.
namespace step {

// By touches.
/// The bot plays on until that is in sight.
Step until(std::string sight);
Step swipe();
Step back();
/// These leave the screen as it is at that moment.
Step glimpse(std::string sight);
Step await(std::string sight);
Step await(GameState state);
Step tap(const std::string& button);
Step tapMiddle();
Step wait(double seconds);
/// Hits the next ball that many frames after the sweet spot.
Step hit(int framesLate);
/// Hits each ball right on the sweet spot until one goes for six (the bowler's skill can spoil a perfect stroke).
Step hitSix();
/// Waits until the ball is that many frames from the sweet spot.
Step awaitBall(int framesToGo);

// Through the shell, where a player would need luck, money or days.
Step home();
Step open(e_ScreenName screen);
Step openPlayerEnergy();
/// These three do not wait.
Step runOutOfDrinks();
Step own(currency_type currency, int amount);
Step configure(const std::string& key, const std::string& value);
Step offer(UpsellType type);
Step batFirst();
Step matchEnd(animation_type type);
/// Enters that result for the player's matches until the division's stage changes.
Step finishStage(bool userWins);
Step comeBackAfterDays(int days);
Step announceBat(BatPopupState state);
Step offerRestore();
Step showRestoreProgress();
Step showMessage();

} // namespace step
