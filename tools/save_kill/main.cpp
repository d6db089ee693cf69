// save_kill [KILLS]: kills a process that saves without pause, 200 times by default, each at a random moment. After
// each kill the file must hold the last save that was finished or the one under way, whole.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/progress/progress.hpp"
#include "core/save/save_system.hpp"
#include "core/save/save_system_data.hpp"
#include "leveldata/levels_setup.hpp"
#include "platform/base/random.hpp"
#include "platform/formats/number_text.hpp"
#include "platform/storage/disk_storage.hpp"

namespace qx {
namespace {

constexpr int kLongestLifeMicroseconds = 20'000;

/// Successive saves differ from their first entry to their last, so that a mixture of two would show.
Progress saveNumber(int number) {
    Progress progress;
    progress.gold = number;
    for (LevelStat& entry : progress.levelsArraySave) entry.spinsNumber = number % 1000;
    return progress;
}

bool save(Storage& storage, int number) {
    return storage.write(SaveSystem::savePath, SaveSystemData(saveNumber(number)).toBytes());
}

/// Lets a child save on from `finished` for a while. Returns the last number that it reported as saved, or nothing if
/// it ended in any other way than by the kill.
std::optional<int> saveUntilKilled(Storage& storage, int finished, int microseconds) {
    int reports[2];
    if (::pipe(reports) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        while (save(storage, ++finished) && ::write(reports[1], &finished, sizeof finished) > 0) continue;
        ::_exit(1);
    }
    ::close(reports[1]);
    ::usleep(static_cast<useconds_t>(microseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(reports[0], &finished, sizeof finished) > 0) continue;
    ::close(reports[0]);
    return WIFSIGNALED(status) ? std::optional(finished) : std::nullopt;
}

/// The number of the save in the file, if it is whole.
std::optional<int> numberOnDisk(const Storage& storage, const LevelsSetup& catalogue) {
    const auto data = SaveSystemData::fromBytes(storage.read(SaveSystem::savePath).value_or(""));
    Progress progress;
    if (!data || !data->RestoreSave(progress, catalogue) || progress != saveNumber(progress.gold)) return std::nullopt;
    return progress.gold;
}

bool survives(const std::filesystem::path& folder, int kills) {
    const LevelsSetup catalogue;
    DiskStorage storage(folder);
    Random random(1);
    int number = 0;
    int midWrite = 0;
    if (!save(storage, number)) return false;

    for (int kill = 1; kill <= kills; ++kill) {
        const auto finished = saveUntilKilled(storage, number, random.integer(0, kLongestLifeMicroseconds));
        const auto found = numberOnDisk(storage, catalogue);
        if (!finished || !found || *found < *finished || *found > *finished + 1) {
            std::printf("kill %d: expected save %d or the next, found %d\n", kill, finished.value_or(-1),
                        found.value_or(-1));
            return false;
        }
        number = *found;
        const std::filesystem::directory_iterator files(folder);
        if (std::distance(begin(files), end(files)) > 1) ++midWrite;
    }
    std::printf("%d kills over %d saves, %d with a new file under way: the save was whole every time\n", kills, number,
                midWrite);
    return true;
}

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
    const int kills = argc > 1 ? qx::parseInt(argv[1]) : 200;
    std::string folder = std::filesystem::temp_directory_path() / "quillex-kill-XXXXXX";
    if (kills <= 0 || !::mkdtemp(folder.data())) return 2;
    const bool survived = qx::survives(folder, kills);
    std::filesystem::remove_all(folder);
    return survived ? 0 : 1;
}
