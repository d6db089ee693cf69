/*
 * Writes level events as lines of JSON to one stored file, which is read, extended, trimmed from
 * the front and written back for each event. Answers to dependency checks wait in a queue until
 * update.
 */
#include "platform/services/local_analytics.hpp"

#include <tuple>

#include "platform/formats/json.hpp"
#include "platform/storage/storage.hpp"

namespace qx {
namespace {

JsonWriter levelEvent(std::string_view name, std::int64_t level) {
    JsonWriter event;
    event.field("event", name);
    event.field("level", level);
    return event;
}

}  // namespace

void LocalAnalytics::checkDependencies(std::function<void(DependencyStatus)> done) {
    answers_.post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalytics::logLevelStart(std::int64_t level) {
    append(levelEvent("level_start", level).finish());
}

void LocalAnalytics::logLevelEnd(std::int64_t level, std::int64_t score) {
    JsonWriter event = levelEvent("level_end", level);
    event.field("score", score);
    append(std::move(event).finish());
}

void LocalAnalytics::append(const std::string& line) {
    if (!enabled_) return;
    std::string lines = storage_.read(kFile).value_or("") + line + '\n';
    // Cuts after the first newline at or past the limit, so only whole lines remain. At 10 bytes
    // over, the search starts at index 9; a newline there removes exactly 10 bytes. The text ends
    // in a newline, so one is always found.
    if (lines.size() > kMostBytes) lines.erase(0, lines.find('\n', lines.size() - kMostBytes - 1) + 1);
    std::ignore = storage_.write(kFile, lines);  // A lost event is of no concern to the player.
}

}  // namespace qx
