#pragma once

#include <json/json.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "host/desktop/DesktopDevice.h"
#include "playtest/Career.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/bot/Bot.h"

/// playtest's command language: a line in, a JSON answer out.
class Commands {
public:
    Commands(Driver& driver, Bot& bot, Monkey& monkey, host::DesktopDevice& device)
        : driver_(driver), bot_(bot), monkey_(monkey), device_(device) {}

    Json::Value run(const std::string& line);

private:
    /// Throws `std::runtime_error` when the command fails.
    void perform(const std::string& line);
    void wait();
    void tap();
    void drag();
    void hold();
    void lift();
    void key();
    void type();
    void tree();
    void career();
    void shot();
    void background();
    void foreground();
    void skip();
    void online();
    void disk();
    void progress();
    void monkey();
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
    Monkey& monkey_;
    Career career_;
    host::DesktopDevice& device_;
    std::istringstream arguments_;
    Json::Value answer_;
};
