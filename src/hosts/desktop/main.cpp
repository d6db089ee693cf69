// The desktop host: a window, the mouse as one finger, and the loop that paces the game.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "hosts/desktop/speaker.hpp"
#include "hosts/desktop/window.hpp"
#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/storage/disk_storage.hpp"
#include "scene/game_scene.hpp"

namespace qx {
namespace {

using Clock = std::chrono::steady_clock;
template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

std::filesystem::path folderFrom(char* path, const char* what) {
    const SdlOwned<char> owned(path, SDL_free);
    if (!owned) throw std::runtime_error(std::string("Cannot find ") + what + ": " + SDL_GetError());
    return owned.get();
}

/// Where players keep what games save: under $XDG_DATA_HOME, else ~/.local/share. One that cannot be made or
/// written stops no game.
std::filesystem::path dataFolder() {
    // A relative one, which would depend on where the game was started from, counts as none.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "quillex";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home) throw std::runtime_error("Cannot find the home folder");
    return std::filesystem::path(home) / ".local" / "share" / "quillex";
}

/// A second copy would overwrite the first one's progress with its own at every save.
void sayAlreadyRunning(const std::filesystem::path& folder) {
    std::fprintf(stderr, "quillex: another copy of the game is using %s\n", folder.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Quillex",
                             "Quillex is already open. Please play on there: two copies would overwrite each "
                             "other's progress.",
                             nullptr);
}

class DesktopHost final : public System {
public:
    explicit DesktopHost(Storage& storage) : storage_(storage) {
        window_.setIcon(assets_.file("icon.pixels").value_or(""));
        buildGame(engine_);
    }

    void run() {
        draw();
        // Only now: finding the audio device can take a while, and the cover should not wait for it.
        Speaker speaker;
        for (Clock::time_point last = Clock::now(); running_;) {
            SDL_Event event;
            while (running_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);

            const Clock::time_point now = Clock::now();
            const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
            if (engine_.advance(seconds) > 0) draw();
            if (playerIsHere_) renderer_.warm();
            speaker.feed(engine_.mixer(), seconds);
            // Not every display holds the loop back.
            std::this_thread::sleep_until(now + std::chrono::duration<double>(engine_.secondsToNextStep()));
        }
    }

    double localTime() override { return localClock(); }
    double universalTime() override { return universalClock(); }
    bool desktopWindow() override { return true; }
    std::string language() override {
        const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
        return languageName(locales && locales->language ? locales->language : "");
    }
    void openUrl(std::string_view url) override {
        if (SDL_OpenURL(std::string(url).c_str()) != 0) log(LogLevel::Warning, "Cannot open " + std::string(url));
    }
    void log(LogLevel level, std::string_view line) override {
        std::fprintf(level == LogLevel::Warning ? stderr : stdout, "%.*s\n", static_cast<int>(line.size()),
                     line.data());
    }
    void quit() override { running_ = false; }

private:
    Letterbox letterbox() const { return {engine_.screenSize(), window_.drawableSize()}; }

    void draw() {
        engine_.draw(list_);
        renderer_.draw(list_, letterbox().viewport);
        window_.present();
    }

    void touch(TouchPhase phase, int x, int y) {
        playerIsHere_ |= phase == TouchPhase::Began;
        engine_.sendTouch({phase, letterbox().toScreen(window_.toPixels(x, y))});
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return quit();
            case SDL_WINDOWEVENT: return handleWindow(event.window.event);
            case SDL_MOUSEMOTION: return touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                             event.button.y);
            default: return;
        }
    }

    void handleWindow(int event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.setFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.setFocus(false);
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
            default: return;
        }
    }

    void setMinimised(bool minimised) {
        if (std::exchange(minimised_, minimised) != minimised) engine_.setPaused(minimised);
    }

    bool running_ = true;
    bool minimised_ = false;
    bool playerIsHere_ = false;  ///< Until the first touch, only what the cover shows is loaded.
    Assets assets_{folderFrom(SDL_GetBasePath(), "the program's folder") / "assets"};
    Window window_;
    Storage& storage_;
    Renderer renderer_{assets_};
    DrawList list_;
    Engine engine_{{assets_, storage_, *this, std::random_device()(), screenFor(window_.drawableSize())}};
};

}  // namespace
}  // namespace qx

int main() try {
    // Each line of the log as it comes, also into a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qx::DiskStorage storage(qx::dataFolder());
    switch (storage.claim()) {
        case qx::DiskStorage::Claim::Held: break;
        case qx::DiskStorage::Claim::InUse: qx::sayAlreadyRunning(storage.folder()); return EXIT_FAILURE;
        case qx::DiskStorage::Claim::Unavailable:
            // Most likely no save can be written either; the game plays on, as after any failed write.
            std::fprintf(stderr, "quillex: cannot lock %s; it may not be writable\n", storage.folder().c_str());
            break;
    }
    qx::DesktopHost(storage).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillex: %s\n", error.what());
    return EXIT_FAILURE;
}
