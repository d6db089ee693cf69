/*
 * Maps the first word of a line to a handler through a table and lets the handler take the words
 * it needs from the rest. Handlers act on the driver and add their results to a shared answer,
 * which starts out as a success. A handler fails by throwing, and `runCommand` turns that into the
 * error answer. Words left over after a handler has finished are ignored.
 */
#include "drive/commands.hpp"

#include <nlohmann/json.hpp>

#include "drive/arguments.hpp"
#include "drive/driver.hpp"
#include "drive/level_commands.hpp"
#include "drive/level_hand.hpp"
#include "drive/state_dump.hpp"
#include "headless/picture.hpp"

namespace qx {
namespace {

using Json = nlohmann::ordered_json;

void wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.wait(arguments.seconds());
}

void tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.tap(arguments.word());
}

void where(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string what = arguments.word();
    // The words slot and column are taken as kinds of place and need a number after them, as in
    // "where column 2". Any other word is looked up by the driver.
    const Vec2 pixel = what == "slot"     ? slotPixel(arguments.integer())
                       : what == "column" ? columnPixel(arguments.integer())
                                          : driver.locate(what);
    answer.update({{"x", pixel.x}, {"y", pixel.y}});
}

void touch(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string phase = arguments.word();
    if (phase != "down" && phase != "move" && phase != "up") throw DriveError("expected down, move or up");
    // Braces evaluate from left to right, so the first number read is x and the second is y.
    const Vec2 pixel{arguments.number(), arguments.number()};
    driver.touch(phase == "down" ? TouchPhase::Began : phase == "move" ? TouchPhase::Moved : TouchPhase::Ended, pixel);
}

void away(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    // Reads a plain number, so the absence may be longer than the day that `wait` allows.
    driver.away(arguments.number());
}

void relaunch(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.relaunch();
}

void shot(Driver& driver, Arguments& arguments, Json& answer) {
    answer["drawCalls"] = writePicture(driver.engine(), arguments.word());
}

void catalogue(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    answer.update(dumpCatalogue(driver));
}

void state(Driver& driver, Arguments& /*arguments*/, Json& answer) {
    answer.update(takeState(driver));
}

struct Command {
    std::string_view name;
    void (*run)(Driver&, Arguments&, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", wait},                   //
    {"tap", tap},                     //
    {"where", where},                 //
    {"touch", touch},                 //
    {"level", level_command::level},  //
    {"drop", level_command::drop},    //
    {"place", level_command::place},  //
    {"bot", level_command::bot},      //
    {"away", away},                   //
    {"relaunch", relaunch},           //
    {"shot", shot},                   //
    {"catalogue", catalogue},         //
    {"state", state},                 //
};

const Command& commandNamed(const std::string& name) {
    for (const Command& command : kCommands)
        if (command.name == name) return command;
    throw DriveError("unknown command " + name);
}

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        commandNamed(arguments.word()).run(driver, arguments, answer);
    } catch (const std::runtime_error& error) {
        // Replaces the whole answer, so fields that a handler had already added are dropped. What
        // it did to the game stays done.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after the catch, so that a command that failed still reports that the game has quit.
    if (driver.hasQuit) answer["quit"] = true;
    return answer;
}

}  // namespace qx
