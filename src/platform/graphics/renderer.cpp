/*
 * Draws a finished list with OpenGL ES, one draw call a batch. The constructor builds two
 * programs, one reading a single page and one choosing among all, and sets up the buffers and
 * blending that both share. draw() clears the window, loads the pages that the list needs, then
 * uploads and draws the batches in order. Page textures stay bound to their units, so changing
 * pages means changing a uniform, not a binding. All of it needs a current GL context.
 */
#include "platform/graphics/renderer.hpp"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <numeric>

#include <GLES2/gl2.h>

#include "platform/graphics/assets.hpp"

namespace qx {
namespace {

// On a screen 200 wide, x = 150 lands at 0.5. The bytes of mode arrive as 0 to 1, so page and
// sharpness are scaled back by 255. The colour is premultiplied, and coverage 0 leaves its alpha
// at 0, which makes the blending add light.
constexpr const char* kVertexShader = R"(
uniform vec3 screen;  // Its size, and the window pixels to one of its own.
attribute vec2 position, texel;
attribute vec4 color, flash, mode;
varying vec2 vTexel;
varying vec4 vColor, vFlash, vMode;
void main() {
    gl_Position = vec4(position / screen.xy * 2.0 - 1.0, 0.0, 1.0);
    vTexel = texel;
    vColor = vec4(color.rgb, mode.y) * color.a;
    vFlash = flash;
    vMode = mode * vec4(255.0, 1.0, 1.0, 255.0 * screen.z);
})";

// For a glyph, the field's distance from the edge becomes opacity: exactly on the edge it is 0.5,
// and it runs from 0 to 1 over about one window pixel. The flash spares dark texels: in an opaque
// one it starts at a brightness of 0.24 and is complete at about 0.41.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D pages[PAGES];
varying vec2 vTexel;
varying vec4 vColor, vFlash, vMode;
void main() {
    vec4 texel;
    READ_TEXEL
    if (vMode.w > 0.0) texel = vec4(clamp((texel.r - vMode.z) * vMode.w + 0.5, 0.0, 1.0));
    float lit = clamp((max(texel.r, max(texel.g, texel.b)) - 0.24 * texel.a) * 6.0, 0.0, 1.0);
    texel.rgb = mix(texel.rgb, vFlash.rgb * texel.a, vFlash.a * lit);
    gl_FragColor = texel * vColor;
})";

/// For a choice among so many pages. A shader may index its samplers only with constants.
std::string fragmentShader(std::size_t pages) {
    // For three pages the text tests above 1.5 for page 2, then above 0.5 for page 1, and
    // otherwise reads page 0. Thresholds halfway between numbers tolerate an interpolated value
    // that is slightly off. The line break that opens kFragmentShader ends the macro.
    std::string source = "#define PAGES " + std::to_string(pages) + "\n#define READ_TEXEL ";
    for (std::size_t page = pages; page-- > 1;)
        source += "if (vMode.x > " + std::to_string(page - 1) + ".5) texel = texture2D(pages[" + std::to_string(page) +
                  "], vTexel); else ";
    return source + "texel = texture2D(pages[0], vTexel);" + kFragmentShader;
}

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

// The place in this table is the attribute's location. "mode" reads page, coverage, edge and
// sharpness as one group of four, so those bytes must stay adjacent and in this order in Vertex.
constexpr Attribute kAttributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},   {"texel", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}, {"flash", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash)},
    {"mode", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, page)},
};

GLuint linkProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect at linking, so they are bound before it. Both programs get the same
    // ones and can share one vertex layout.
    for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
    glLinkProgram(program);
    // A shader that failed to compile also makes the linking fail, so this one check covers both.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver refused the game's shader");
    return program;
}

void bindBuffers() {
    std::vector<GLushort> indices;
    indices.reserve(Batch::kMostQuads * 6);
    // Quad 1 uses the indices 4 5 6 4 6 7. The last quad ends at 16384 * 4 - 1 = 65535, the
    // highest value of 16 bits.
    for (std::size_t quad = 0; quad < Batch::kMostQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));

    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    // glVertexAttribPointer records the buffer bound at that moment, so this comes before the
    // loop. The buffer stays bound, and draw() refills it.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        const Attribute& attribute = kAttributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace

void loadPixelsFromFile(const Assets& assets, const Page& page) {
    const GLenum format = page.channels == 1 ? GL_LUMINANCE : GL_RGBA;
    // Only reserves the storage, in the texture that the caller has bound; the strips fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), page.width, page.height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);

    // In strips, so that a second copy of the page is never held.
    constexpr int kStripRows = 32;
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * page.channels;
    std::vector<char> strip(rowBytes * kStripRows);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen((assets.folder() / page.file).c_str(), "rb"),
                                                               std::fclose);
    for (int row = 0; row < page.height; row += kStripRows) {
        // The last strip may be shorter: 100 rows are read as 32, 32, 32 and 4.
        const int rows = std::min(kStripRows, page.height - row);
        if (!file || std::fread(strip.data(), rowBytes * rows, 1, file.get()) != 1)
            throw AssetError("The picture " + page.file + " is missing or damaged");
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, page.width, rows, format, GL_UNSIGNED_BYTE, strip.data());
    }
}

Renderer::Program::Program(std::size_t pageCount)
    : name(linkProgram(fragmentShader(pageCount))),
      screen(glGetUniformLocation(name, "screen")),
      pages(glGetUniformLocation(name, "pages")) {
    // Sampler i reads texture unit i, where load() binds page i. glUniform1iv acts on the program
    // in use, hence the call before it.
    std::vector<GLint> units(pageCount);
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(name);
    glUniform1iv(pages, static_cast<GLsizei>(pageCount), units.data());
}

Renderer::Renderer(const Assets& assets, PageLoader loadPage)
    : assets_(assets), loadPage_(loadPage), onePage_(1), anyPage_(assets.pages().size()) {
    bindBuffers();
    glEnable(GL_BLEND);
    // The source colour is already multiplied by its alpha, so it is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int Renderer::draw(const DrawList& list, const Rect& viewport) {
    const glm::ivec2 corner(viewport.min);
    const glm::ivec2 size(viewport.size());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport, so the scissor confines the background to it and leaves black
    // borders. It is switched off again so that the next frame's first clear reaches the whole
    // window.
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(list.background().r, list.background().g, list.background().b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Uniforms belong to one program, so each needs its own copy.
    for (const Program& program : {onePage_, anyPage_}) {
        glUseProgram(program.name);
        glUniform3f(program.screen, list.screenSize().x, list.screenSize().y, viewport.size().y / list.screenSize().y);
    }

    load(list);
    for (const Batch& batch : list.batches()) {
        // Every batch is uploaded to the start of the buffer, so its indices begin at 0 and a
        // frame may hold more quads than 16 bits can number.
        const std::span<const Vertex> vertices = list.vertices().subspan(batch.firstQuad * 4, batch.quads * 4);
        glUseProgram(batch.mixesPages() ? anyPage_.name : onePage_.name);
        // All vertices of such a batch carry the same page, so the first one tells which unit to
        // read.
        if (!batch.mixesPages()) glUniform1i(onePage_.pages, vertices.front().page);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    return static_cast<int>(list.batches().size());
}

void Renderer::load(const DrawList& list) {
    for (const Batch& batch : list.batches())
        for (std::size_t page = 0; page < batch.pages.size(); ++page)
            if (batch.pages[page] && !loaded_[page]) load(page);
}

// Loads at most one page a call, the lowest not yet loaded, and returns false once none is left,
// so a caller can spread the loading out.
bool Renderer::warm() {
    std::size_t page = 0;
    while (page < assets_.pages().size() && loaded_[page]) ++page;
    if (page == assets_.pages().size()) return false;
    load(page);
    return true;
}

// Each page stays bound to the texture unit of its own number.
void Renderer::load(std::size_t page) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + page);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The loader fills whichever texture is bound, so the binding comes first.
    loadPage_(assets_, assets_.pages()[page]);
    // The default filter expects mipmaps, and without them the texture would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set last, so that a page whose loader throws is tried again.
    loaded_.set(page);
}

}  // namespace qx
