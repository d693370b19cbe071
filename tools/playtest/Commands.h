#pragma once

#include <json/json.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "host/desktop/DesktopDevice.h"
#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"

/// playtest's command language: a line in, a JSON answer out.
class Commands {
public:
    Commands(Driver& driver, Bot& bot, host::DesktopDevice& device) : driver_(driver), bot_(bot), device_(device) {}

    Json::Value run(const std::string& line);

private:
    void wait();
    void tap();
    void drag();
    void key();
    void type();
    void tree();
    void shot();
    void background();
    void foreground();
    void skip();
    void online();
    void until();
    void play();

    /// The next argument; throws when it is missing or bad.
    double number(double least, double most);
    engine::Vec2 point();
    /// All that is left of the line.
    std::string rest();
    void requireForeground() const;

    Driver& driver_;
    Bot& bot_;
    host::DesktopDevice& device_;
    std::istringstream arguments_;
    Json::Value answer_;
};
