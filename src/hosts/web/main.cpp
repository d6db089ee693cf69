// The web host's native half. The page (page/host.js) owns the loop and the events, and calls the exports at the end.

#include <optional>
#include <random>
#include <utility>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "hosts/device.hpp"
#include "hosts/web/browser_storage.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/renderer.hpp"
#include "scene/game_scene.hpp"
#include "screens/ui.hpp"

// clang-format off
EM_JS(void, pageLanguage, (char* tag, int room), { stringToUTF8(navigator.language || "", tag, room); });
EM_JS(void, pageOpen, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, pageQuit, (), { Module.onQuit(); });
EM_JS(void, pageLog, (bool warning, const char* line, int size), {
    console[warning ? "warn" : "log"](UTF8ToString(line, size));
});
EM_JS(void, pageUpload, (const char* file, int channels), {
    const format = channels == 1 ? GLctx.LUMINANCE : GLctx.RGBA;
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, format, format, GLctx.UNSIGNED_BYTE, Module.pictures[UTF8ToString(file)]);
});
// clang-format on

namespace qx {

class WebHost final : public System {
public:
    /// The insets are the window's; the bars of a letterbox already keep clear of some of them.
    WebHost(Vec2 window, const Insets& insets) {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.alpha = attributes.depth = attributes.antialias = EM_FALSE;
        emscripten_webgl_make_context_current(emscripten_webgl_create_context("#game", &attributes));
        resetGraphics();
        start(window, insets);
    }

    /// For a new drawing context, or one that was lost and has come back empty.
    void resetGraphics() {
        renderer_.emplace(assets_,
                          [](const Assets&, const Page& page) { pageUpload(page.file.c_str(), page.channels); });
        while (renderer_->warm()) continue;
    }

    /// A page opened sideways had to guess the screen of the phone upright. Once it is upright, the game starts again
    /// on the window's own shape, as it would have if opened so, though not in the middle of a level: the progress is
    /// all saved, but a level under way would be lost, and its life with it.
    void resize(Vec2 window, const Insets& insets) {
        letterbox = {engine().screenSize(), window};
        const bool turnedUpright = openedSideways_ && window.x <= window.y;
        reshape_.reset();
        if (turnedUpright && screenFor(window) != engine().screenSize()) reshape_ = {window, insets};
    }

    int advance(double seconds) {
        if (reshape_ && !inLevel()) {
            const auto [window, insets] = *std::exchange(reshape_, std::nullopt);
            start(window, insets);
        }
        return engine().advance(seconds);
    }

    void draw() {
        engine().draw(list_);
        renderer_->draw(list_, letterbox.viewport);
    }

    double localTime() override { return localClock(); }
    double universalTime() override { return universalClock(); }
    std::string language() override {
        char tag[32];
        pageLanguage(tag, sizeof tag);
        return languageName(tag);
    }
    void openUrl(std::string_view url) override { pageOpen(std::string(url).c_str()); }
    void log(LogLevel level, std::string_view line) override {
        pageLog(level == LogLevel::Warning, line.data(), static_cast<int>(line.size()));
    }
    void quit() override { pageQuit(); }

    Engine& engine() { return *engine_; }

    Letterbox letterbox{Vec2(1), Vec2(1)};

private:
    static Insets insetsOfScreen(Vec2 window, const Insets& insets) {
        const Vec2 bar = Letterbox(screenFor(window), window).viewport.min;
        const auto beyond = [](float inset, float barSize) { return std::max(inset - barSize, 0.f); };
        // Sideways, the notch is beside the game; it will be above it once the phone is turned.
        if (window.x > window.y) return {.top = std::max(insets.left, insets.right), .bottom = insets.bottom};
        return {beyond(insets.left, bar.x), beyond(insets.top, bar.y), beyond(insets.right, bar.x),
                beyond(insets.bottom, bar.y)};
    }

    static bool inLevel() { return Ui::inst && Ui::inst->stat == screen_id::kLevel; }

    /// Afresh from the storage, as a reload of the page would.
    void start(Vec2 window, const Insets& insets) {
        engine_.reset();
        engine_.emplace(EngineSetup{assets_, storage_, *this, std::random_device()(), screenFor(window),
                                    insetsOfScreen(window, insets)});
        letterbox = {engine().screenSize(), window};
        openedSideways_ = window.x > window.y;
        buildGame(engine());
    }

    struct Window {
        Vec2 size;
        Insets insets;
    };

    Assets assets_{"/assets"};
    BrowserStorage storage_;
    std::optional<Renderer> renderer_;
    DrawList list_;
    std::optional<Engine> engine_;
    bool openedSideways_ = false;
    std::optional<Window> reshape_;  ///< The window to start again in, once the level is over.
};

// Sizes and positions are in the canvas's pixels, y down.
extern "C" {

/// The host lives for as long as the page.
EMSCRIPTEN_KEEPALIVE WebHost* hostStart(float width, float height, float left, float top, float right, float bottom) {
    return new WebHost({width, height}, {left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE void hostResize(WebHost* host, float width, float height, float left, float top, float right,
                                     float bottom) {
    host->resize({width, height}, {left, top, right, bottom});
}

/// Returns the number of steps taken.
EMSCRIPTEN_KEEPALIVE int hostAdvance(WebHost* host, double seconds) {
    return host->advance(seconds);
}

EMSCRIPTEN_KEEPALIVE void hostDraw(WebHost* host) {
    host->draw();
}

EMSCRIPTEN_KEEPALIVE void hostResetGraphics(WebHost* host) {
    host->resetGraphics();
}

EMSCRIPTEN_KEEPALIVE void hostTouch(WebHost* host, TouchPhase phase, float x, float y) {
    host->engine().sendTouch({phase, host->letterbox.toScreen({x, y})});
}

EMSCRIPTEN_KEEPALIVE void hostSetFocus(WebHost* host, bool hasFocus) {
    host->engine().setFocus(hasFocus);
}

EMSCRIPTEN_KEEPALIVE void hostSetPaused(WebHost* host, bool paused) {
    host->engine().setPaused(paused);
}

EMSCRIPTEN_KEEPALIVE void hostMix(WebHost* host, float* samples, std::size_t count) {
    host->engine().mixer().mix({samples, count});
}

}  // extern "C"
}  // namespace qx
