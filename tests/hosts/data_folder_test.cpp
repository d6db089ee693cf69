// The hosts as players start them, on data folders that are strange, unwritable or already in use.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qx {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// On a busy machine, under the sanitizers, with software drawing: only a failure waits this long.
constexpr std::chrono::seconds kPatience{90};

/// A program started with pipes on its standard streams, and killed if it outlives the test.
class Program {
public:
    // `settings` holds NAME=value words, which win over variables of the same name inherited from
    // the test.
    Program(std::vector<std::string> arguments, const std::vector<std::string>& settings) {
        int in[2], out[2], err[2];
        // Close-on-exec keeps these descriptors out of other programs that the test starts. A
        // second child holding the write end of the first one's input would keep that input from
        // ending after closeInput(). The copies that dup2 makes on 0, 1 and 2 do not carry the
        // flag, so the child keeps those.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);

        std::vector<std::string> environment(settings);
        // Compares names up to and including the '=', so a setting HOME=/x hides an inherited
        // HOME=/y but not HOMEPAGE=z.
        const auto isSet = [&](std::string_view inherited) {
            return std::any_of(settings.begin(), settings.end(), [&](const std::string& setting) {
                return inherited.substr(0, inherited.find('=') + 1) == setting.substr(0, setting.find('=') + 1);
            });
        };
        for (char** setting = environ; *setting; ++setting)
            if (!isSet(*setting)) environment.emplace_back(*setting);
        const auto pointers = [](std::vector<std::string>& words) {
            std::vector<char*> list;
            for (std::string& word : words) list.push_back(word.data());
            list.push_back(nullptr);
            return list;
        };
        if (::posix_spawn(&pid_, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                          pointers(environment).data()) != 0)
            throw std::runtime_error("cannot start " + arguments[0]);
        // The child has its own copies by now. With its write ends still open here, reading the
        // outputs would never meet their end.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]), ::close(out[1]), ::close(err[1]);
        in_ = in[1], out_ = out[0], err_ = err[0];
    }
    // Two copies would kill the same process and close the same descriptors. Functions can still
    // return a new Program by value, as it is built directly in the caller's variable.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // pid_ is -1 once the child has been reaped, and kill() with -1 would signal every process it
    // may reach, hence the check. Waiting after SIGKILL leaves no zombie behind.
    ~Program() {
        if (pid_ > 0) ::kill(pid_, SIGKILL), ::waitpid(pid_, nullptr, 0);
        for (const int descriptor : {in_, out_, err_})
            if (descriptor >= 0) ::close(descriptor);
    }

    void send(std::string_view lines) const { ASSERT_EQ(::write(in_, lines.data(), lines.size()), lines.size()); }
    // The child meets the end of its input, and the -1 keeps the destructor from closing the same
    // number again.
    void closeInput() { ::close(std::exchange(in_, -1)); }

    /// Reads until the output holds a line that begins so, or the program has ended.
    bool awaitLine(std::string_view start) {
        for (const auto end = Clock::now() + kPatience; !hasLine(start) && Clock::now() < end;) {
            // Asked before reading: if the program has ended, all that it wrote itself is already
            // in the pipes, and one read without waiting collects it. Asked afterwards, a line
            // written between the read and the exit would be missed.
            const bool ended = !isRunning();
            readSome(ended ? 0 : 100);
            if (ended) break;
        }
        return hasLine(start);
    }

    /// The exit status, with all that it wrote; -1 when it was killed or did not end in time.
    int awaitExit() {
        // Reading goes on during the wait, since a child that fills a pipe nobody empties would
        // block and never exit.
        for (const auto end = Clock::now() + kPatience; isRunning() && Clock::now() < end;) readSome(100);
        readSome(0);
        return !isRunning() && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    // Also reaps: the first call after the end stores the status for awaitExit() and sets pid_ to
    // -1, so that later calls leave that id alone.
    bool isRunning() {
        if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }
    /// Only while it runs: the id of a program that has ended may be anyone's.
    void signal(int number) {
        if (isRunning()) ::kill(pid_, number);
    }

    std::string out, err;

private:
    bool hasLine(std::string_view start) const {
        for (std::size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) {
            if (out.compare(at, start.size(), start) == 0) return true;
            // Without this check, npos + 1 would wrap to 0 and the search would start over for
            // ever.
            if (out.find('\n', at) == std::string::npos) return false;
        }
        return false;
    }

    /// Whatever the outputs hold, waiting that long for something. What the program started may hold them open.
    void readSome(int milliseconds) {
        for (;;) {
            // A closed output is -1, which poll skips, leaving its revents at 0. With both closed
            // the call just sleeps out its timeout, so the waiting loops above do not spin.
            pollfd outputs[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            if (::poll(outputs, 2, milliseconds) <= 0) return;
            milliseconds = 0;
            for (auto [output, text] : {std::pair(&outputs[0], &out), std::pair(&outputs[1], &err)}) {
                if (output->revents == 0) continue;
                char chunk[4096];
                const ssize_t count = ::read(output->fd, chunk, sizeof chunk);
                if (count > 0) text->append(chunk, static_cast<std::size_t>(count));
                // End of file or an error. A pipe at its end stays ready, so this loop would never
                // finish if the descriptor were kept.
                if (count <= 0) ::close(std::exchange(output->fd == out_ ? out_ : err_, -1));
            }
        }
    }

    pid_t pid_ = -1;
    int status_ = 0;
    int in_ = -1, out_ = -1, err_ = -1;
};

class DataFolder : public testing::Test {
protected:
    // The Programs are locals of the test's body, so they have been killed before the folder goes.
    ~DataFolder() override { fs::remove_all(root); }

    /// The desktop window, with no screen or sound card needed, keeping its data in `dataHome`/quillex.
    static Program desktop(const fs::path& dataHome, const std::string& home = "") {
        std::vector<std::string> settings{"XDG_DATA_HOME=" + dataHome.string(), "SDL_VIDEODRIVER=offscreen",
                                          "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
        if (!home.empty()) settings.push_back("HOME=" + home);
        return Program({DESKTOP_PROGRAM}, settings);
    }
    // Takes the very folder that holds the save, where desktop() takes the parent of that folder.
    static Program drive(const fs::path& folder) { return Program({DRIVE_PROGRAM, "--data", folder}, {}); }

    static std::string bytesOf(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The process id keeps test processes that run side by side apart. Nothing is created on disk
    // here. `save` is built from `root`, which therefore has to be declared first.
    const fs::path root = fs::temp_directory_path() / ("quillex-hosts-" + std::to_string(::getpid()));
    const fs::path save = root / "quillex" / "quillexgamesave.save";
};

/// The first line that the game logs once the save has been dealt with and the cover goes on.
constexpr std::string_view kPastTheLoad = "Unmute - all";

TEST_F(DataFolder, TheWindowGetsPastAPipeInPlaceOfTheSave) {
    fs::create_directories(save.parent_path());
    // Opening a pipe for reading normally blocks until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0);
    Program game = desktop(root);
    EXPECT_TRUE(game.awaitLine("The save file cannot be read"));
    EXPECT_TRUE(game.awaitLine(kPastTheLoad)) << game.out << game.err;
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0) << game.err;
}

TEST_F(DataFolder, TheWindowPlaysOnWhenItsFolderCannotBeMade) {
    fs::create_directories(root);
    // No directory can be made beneath a regular file, whatever rights the user running the test
    // has.
    std::ofstream(root / "a file");
    Program game = desktop(root / "a file");
    EXPECT_TRUE(game.awaitLine(kPastTheLoad)) << game.out << game.err;
    EXPECT_TRUE(game.isRunning());
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0) << game.err;
}

TEST_F(DataFolder, ADamagedSaveIsKeptBesideTheNewOneAndThePlayerIsToldOnce) {
    constexpr std::string_view kKept = "Your old save could not be read.";
    fs::create_directories(save.parent_path());
    std::ofstream(save, std::ios::binary) << "not a save";
    Program first = drive(save.parent_path());
    first.send("wait 3\nstate\ntap OnCloseClick\nlevel 0\nwait 1\n");
    first.closeInput();
    EXPECT_EQ(first.awaitExit(), 0) << first.err;
    EXPECT_NE(first.out.find(kKept), std::string::npos) << first.out.substr(0, 2000);
    EXPECT_EQ(bytesOf(save.parent_path() / "quillexgamesave-unreadable.save"), "not a save");
    // The damaged file had 10 bytes, so this size shows that a new save has taken its place.
    EXPECT_GT(bytesOf(save).size(), 1000u);

    Program second = drive(save.parent_path());
    second.send("wait 3\nstate\n");
    second.closeInput();
    EXPECT_EQ(second.awaitExit(), 0) << second.err;
    EXPECT_EQ(second.out.find(kKept), std::string::npos);
    EXPECT_EQ(bytesOf(save.parent_path() / "quillexgamesave-unreadable.save"), "not a save");
}

TEST_F(DataFolder, AFolderThatCannotBeMadeIsNamedOnTheScreenWhenTheFirstSaveFails) {
    fs::create_directories(root);
    std::ofstream(root / "a file");
    const fs::path folder = root / "a file" / "quillex";
    Program game = drive(folder);
    game.send("wait 3\nstate\nlevel 0\nwait 1\nstate\n");
    game.closeInput();
    EXPECT_EQ(game.awaitExit(), 0) << game.err;
    // Said once the first save has failed, which the level's life brings, and not before.
    const std::string notice = "Your progress cannot be saved in\\n" + folder.string();
    // The start of the last such reply, to the `state` sent after the level was started.
    const std::size_t lastState = game.out.rfind(R"({"ok":true,"stat")");
    EXPECT_NE(game.out.find(notice, lastState), std::string::npos) << game.out.substr(lastState, 2000);
    // The first mention anywhere is also the first after that reply, so there was none earlier. A
    // missing notice would make both sides npos and pass here, which the first of these checks
    // rules out.
    EXPECT_EQ(game.out.find(notice), game.out.find(notice, lastState));
    EXPECT_EQ(game.out.find("The specified string does not exist"), std::string::npos) << "a sentence is no text id";
}

// The convention has no place for one: it would depend on where the game was started from.
TEST_F(DataFolder, TheWindowIgnoresARelativeDataHome) {
    // The child inherits the test's working directory, so both would resolve this name to the same
    // place. The fixture clears only `root`, hence the removal at the end.
    const fs::path relative = "quillex-relative-" + std::to_string(::getpid());
    Program game = desktop(relative, root.string());
    EXPECT_TRUE(game.awaitLine(kPastTheLoad)) << game.out << game.err;
    EXPECT_TRUE(fs::exists(root / ".local" / "share" / "quillex" / "lock"));
    EXPECT_FALSE(fs::exists(relative));
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0) << game.err;
    fs::remove_all(relative);
}

TEST_F(DataFolder, ASecondWindowOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    Program first = desktop(root);
    ASSERT_TRUE(first.awaitLine(kPastTheLoad)) << first.out << first.err;
    // Creating, renaming or removing an entry changes the folder's time, so an equal time below
    // tells that the second window made no file there.
    const auto before = fs::last_write_time(save.parent_path());
    ASSERT_FALSE(fs::exists(save));

    Program second = desktop(root);
    EXPECT_EQ(second.awaitExit(), 1);
    EXPECT_NE(second.err.find("another copy of the game is using"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(fs::last_write_time(save.parent_path()), before);
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(first.isRunning());
    first.signal(SIGTERM);
    EXPECT_EQ(first.awaitExit(), 0) << first.err;
}

TEST_F(DataFolder, ASecondDriveDoesNotStartAndAKilledOneLeavesTheFolderFree) {
    Program first = drive(save.parent_path());
    // Starting a level spends a life, and saves.
    first.send("wait 3\nlevel 0\nwait 1\nstate\n");
    // Waits for the reply to the last command, by which time the level has been started. The input
    // stays open, so the first drive runs on while the second one tries.
    ASSERT_TRUE(first.awaitLine(R"({"ok":true,"stat":"level")")) << first.out << first.err;
    const std::string saved = bytesOf(save);
    ASSERT_FALSE(saved.empty());

    Program second = drive(save.parent_path());
    second.send("level 1\nwait 1\n");
    second.closeInput();
    EXPECT_EQ(second.awaitExit(), 1);
    EXPECT_EQ(second.err, "drive: another copy of the game is using " + save.parent_path().string() + "\n");
    EXPECT_EQ(second.out, "");
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of both saves.
    EXPECT_TRUE(bytesOf(save) == saved) << "the second drive touched the save";
    EXPECT_TRUE(first.isRunning());

    first.signal(SIGKILL);
    // -1 stands for the death by signal. The call also reaps the first drive before the third one
    // starts. SIGKILL gave it no chance to tidy up, so the folder must come free without its help.
    EXPECT_EQ(first.awaitExit(), -1);
    Program third = drive(save.parent_path());
    third.closeInput();
    EXPECT_EQ(third.awaitExit(), 0) << third.err;
}

}  // namespace
}  // namespace qx
