#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {

/// A data folder of its own, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        path_ = std::filesystem::temp_directory_path() / "quillex-test-XXXXXX";
        std::string name = path_.string();
        if (::mkdtemp(name.data())) path_ = name;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Runs `play` in a child process, which calls its argument at the moment to be killed, with a line to report. The
/// child is then killed with SIGKILL, as the system kills an app, and the line comes back; nothing if the child ended
/// in any other way first.
inline std::optional<std::string> killedAt(const std::function<void(const std::function<void(std::string)>&)>& play) {
    int lines[2];
    if (::pipe(lines) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(lines[0]);
        play([&](std::string line) {
            line += '\n';
            if (::write(lines[1], line.data(), line.size()) < 0) ::_exit(1);
            for (;;) ::pause();
        });
        ::_exit(1);
    }
    ::close(lines[1]);
    std::string line;
    char letter = 0;
    while (::read(lines[0], &letter, 1) == 1 && letter != '\n') line += letter;
    ::close(lines[0]);
    const bool reported = letter == '\n';
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!reported || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return std::nullopt;
    return line;
}

}  // namespace qx
