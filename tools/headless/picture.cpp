/*
 * Draws the engine's screen into a renderbuffer, in an EGL context that has no surface, and saves
 * it as a PNG. The engine fills a draw list, Offscreen renders it, and writePicture reads the
 * pixels back from the framebuffer that the constructor left bound. Context and framebuffer must
 * therefore stay current between the two, on one thread.
 */
#include "headless/picture.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "headless/headless.hpp"
#include "platform/graphics/draw_list.hpp"

namespace qx {

Offscreen::Offscreen() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglInitialize(display_, nullptr, nullptr)
                   ? eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion)
                   : EGL_NO_CONTEXT;
    if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        throw DriveError("no offscreen drawing context");

    GLuint framebuffer = 0;
    GLuint colors = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colors);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
    // Made last, once there is a current context for it to work in; the optional lets it wait
    // until then.
    renderer_.emplace(bakedAssets());
}

Offscreen::~Offscreen() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

int Offscreen::draw(const DrawList& list) {
    constexpr GLenum kRgb8 = 0x8051;  // OES_rgb8_rgba8
    // The size starts at zero, so the first list always allocates the storage, and later ones do
    // so only when their size differs.
    if (size_ != list.screenSize()) {
        size_ = list.screenSize();
        glRenderbufferStorage(GL_RENDERBUFFER, kRgb8, static_cast<GLsizei>(size_.x), static_cast<GLsizei>(size_.y));
    }
    const int drawCalls = renderer_->draw(list, {Vec2(0), size_});
    glFinish();
    return drawCalls;
}

int writePicture(Engine& engine, const std::string& file) {
    // Never closed: at exit, the graphics driver may have gone first.
    static Offscreen& offscreen = *new Offscreen;
    DrawList list;
    engine.draw(list);
    const int drawCalls = offscreen.draw(list);

    const glm::ivec2 size(engine.screenSize());
    std::vector<Color32> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first and a PNG begins with the top one.
    stbi_flip_vertically_on_write(1);
    // Fixes one row filter, which spares the library from trying each of them on every row.
    stbi_write_force_png_filter = 1;
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0)) throw DriveError("cannot write " + file);
    return drawCalls;
}

}  // namespace qx
