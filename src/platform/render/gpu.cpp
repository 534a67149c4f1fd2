/*
 * Draws textured quads with OpenGL ES 2 through two shader programs that share one vertex shader
 * and one index buffer. A context is either adopted from the caller or opened off screen, and both
 * ways end in `prepareContext`, which must have run before anything is drawn. The state is global
 * and has no lock, so whatever calls GL belongs on the thread where the context is current. Each
 * adoption or close raises `contextNumber`; a `Sheet` keeps the number it was made under and so
 * knows when its GL names no longer count. Pixels enter a sheet premultiplied, and `read` divides
 * the alpha out again.
 */
#include "platform/render/gpu.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace mq::gpu {
namespace {

// `makeProgram` binds these numbers in both programs before linking, so the arrays enabled once in
// `prepareContext` serve either of them.
enum Attribute : GLuint { kPosition, kTexel, kColor };

/// As many as 16-bit indices reach.
constexpr std::size_t kQuadsPerCall = 16384;

/// Of the view that is opened here when the app has given none.
constexpr char kOwnViewName[] = "AndroidSampleProject";

// There is no depth test: z only cuts off what comes too near the camera.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec2 texel;
attribute vec4 color;
varying vec2 at;
varying vec4 tint;
void main() {
    gl_Position = vec4(position.xy, 0.02 - position.z, position.z);
    at = texel;
    tint = color;
})";

// ES 2 gives fragment shaders no default float precision, so both bodies need this before them to
// compile.
constexpr const char* kFragmentStart = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
varying vec2 at;
varying vec4 tint;
)";

constexpr const char* kColorShader = "void main() { gl_FragColor = texture2D(sheet, at) * tint; }";

// A discarded fragment leaves the stencil untouched too. Since equality also discards, a threshold
// of 0 still drops fully transparent points.
constexpr const char* kMaskShader = R"(
uniform float threshold;
void main() {
    if (texture2D(sheet, at).a * tint.a <= threshold) discard;
    gl_FragColor = vec4(0.0);
})";

struct Context {
    enum class State { Closed, Open, Failed };
    // `Failed` lasts until `close` or an adoption, so `open` does not try again on every call.
    State state = State::Closed;
    bool hasWindow = false;

    GLuint colorProgram = 0;
    GLuint maskProgram = 0;
    GLint threshold = 0;
    GLuint indices = 0;
};

Context context;
/// Tells the present context from earlier ones.
unsigned contextNumber = 0;

GLuint makeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on until the program it is attached to is deleted.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, std::string(kFragmentStart) + fragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logging::warn("the graphics driver rejects a shader");
    return program;
}

void prepareContext() {
    context.state = Context::State::Open;
    context.colorProgram = makeProgram(kColorShader);
    context.maskProgram = makeProgram(kMaskShader);
    context.threshold = glGetUniformLocation(context.maskProgram, "threshold");

    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Quad 1 gives 4, 5, 6, 6, 5, 7: two triangles that share the edge between its second and
        // third corners. The last index is 4 * 16383 + 3 = 65535, the most a GLushort holds.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glGenBuffers(1, &context.indices);
    // It stays bound from here on, as `drawQuads` passes a null offset into it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, context.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

SDL_Window* makeHiddenWindow() {
    // Nobody reads SDL's events here, so it must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override beats a driver chosen in the environment, and the reset after the start keeps
    // this choice from outliving it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_CreateWindow(kOwnViewName, 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

/// The context is made once and kept, since Mesa leaks memory each time it is unloaded.
bool openWithoutDisplay() {
    static SDL_Window* const window = makeHiddenWindow();
    // A failure is kept as well: null stays null, and later calls only make the same context
    // current again.
    static const SDL_GLContext own = window ? SDL_GL_CreateContext(window) : nullptr;
    return own && SDL_GL_MakeCurrent(window, own) == 0;
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// Replaces each colour channel of the translucent pixels by `convert(channel, alpha)`.
void convertColors(Pixels& pixels, auto convert) {
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // An alpha of zero must not reach `convert`, which divides by it in `read`.
        for (int i = 0; i < 3; ++i) pixel[i] = alpha == 0 ? 0 : static_cast<std::uint8_t>(convert(pixel[i], alpha));
    }
}

/// (channel * alpha + 127) / 255 for each colour channel of a pixel, red and blue together, without a division or a
/// branch: for x = channel * alpha + 128, that is (x + x / 256) / 256.
std::uint32_t premultiplied(std::uint32_t pixel) {
    constexpr std::uint32_t kRedBlue = 0x00ff00ffu;
    const std::uint32_t alpha = pixel >> 24;
    // Red and blue sit 16 bits apart, and each sum stays at or below 255 * 255 + 128 + 254 =
    // 65407, so nothing carries from one into the other. For channel 200 and alpha 128: 25600 +
    // 128 = 25728, adding 25728 / 256 = 100 makes 25828, and that / 256 gives 100.
    std::uint32_t redBlue = (pixel & kRedBlue) * alpha + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
    std::uint32_t green = ((pixel >> 8) & 0xffu) * alpha + 0x80u;
    green = ((green + (green >> 8)) >> 8) & 0xffu;
    return redBlue | (green << 8) | (alpha << 24);
}

}  // namespace

void adoptCurrentContext() {
    // Nothing of an earlier context is deleted: its names, passed to GL now, would hit objects of
    // the current one.
    context = {.hasWindow = true};
    ++contextNumber;
    prepareContext();
}

bool open() {
    if (context.state != Context::State::Closed) return context.state == Context::State::Open;
    if (!openWithoutDisplay()) {
        context.state = Context::State::Failed;
        logging::warn(std::string("cannot open a drawing surface: ") + SDL_GetError());
        return false;
    }
    prepareContext();
    return true;
}

bool hasWindow() { return context.hasWindow; }

void close() {
    if (context.state == Context::State::Open) {
        glDeleteProgram(context.colorProgram);
        glDeleteProgram(context.maskProgram);
        glDeleteBuffers(1, &context.indices);
    }
    // This also forgets a failure, so that `open` may try again.
    context = {};
    ++contextNumber;
}

void finish() {
    if (context.state == Context::State::Open) glFinish();
}

void flush() {
    if (context.state == Context::State::Open) glFlush();
}

Sheet::Sheet(int width, int height, Edges edges) : width_(width), height_(height), context_(contextNumber) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, edges == Edges::Wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // The default minifying filter wants mipmaps, which are not made here, so without this the
    // texture would be incomplete. It matches the initial `smooth_`.
    setFilter(GL_LINEAR);
}

Sheet::~Sheet() {
    // In another context the same names may belong to other objects. Names that are still 0 need
    // no check below, since GL ignores them.
    if (lost()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &texture_);
}

bool Sheet::lost() const { return context_ != contextNumber; }

void premultiply(Pixels& pixels) {
    // Eight at a time, which a compiler can do side by side.
    constexpr std::size_t kGroup = 8;
    std::uint8_t* const bytes = pixels.rgba.data();
    const std::size_t count = pixels.rgba.size() / 4;
    std::size_t first = 0;
    // 19 pixels make two groups and leave three for the loop after this one.
    for (; first + kGroup <= count; first += kGroup) {
        std::array<std::uint32_t, kGroup> group{};
        std::memcpy(group.data(), bytes + 4 * first, sizeof group);
        for (std::uint32_t& pixel : group) pixel = premultiplied(pixel);
        std::memcpy(bytes + 4 * first, group.data(), sizeof group);
    }
    for (; first < count; ++first) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes + 4 * first, 4);
        pixel = premultiplied(pixel);
        std::memcpy(bytes + 4 * first, &pixel, 4);
    }
}

void Sheet::write(int x, int y, const Pixels& pixels) { writeRows(x, y, pixels, 0, pixels.height); }

void Sheet::writeRows(int x, int y, const Pixels& pixels, int firstRow, int rows) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows go out at full width: with `firstRow` 3 and `rows` 2, rows 3 and 4 of the pixels land
    // in rows `y` and `y + 1` of the sheet. They must exist in `pixels`, since GL cannot check it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.rgba[std::size_t{4} * pixels.width * firstRow]);
}

Pixels Sheet::read() {
    Pixels pixels{width_, height_, std::vector<std::uint8_t>(std::size_t{4} * width_ * height_)};
    // The sheet's framebuffer stays bound afterwards, so a caller that was drawing elsewhere must
    // choose its target again.
    useAsTarget(false);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // Rounding does not bring back every value: 200 at alpha 128 is stored as 100 and returns as
    // (25500 + 64) / 128 = 199. The cap catches channels that exceed their alpha.
    convertColors(pixels, [](int channel, int alpha) { return std::min((channel * 255 + alpha / 2) / alpha, 255); });
    return pixels;
}

void Sheet::useAsSource(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The filter is state of the texture, so it is set only when it changes, and only once the
    // texture is bound.
    if (smooth != smooth_) setFilter(smooth ? GL_LINEAR : GL_NEAREST);
    smooth_ = smooth;
}

void Sheet::useAsTarget(bool withStencil) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // The stencil buffer is made at the first need and kept for later targets; its content is
    // undefined until it is cleared.
    if (withStencil && !stencil_) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, withStencil ? stencil_ : 0);
}

void useColorProgram() { glUseProgram(context.colorProgram); }

void useMaskProgram(float alphaThreshold) {
    // The uniform goes to the program in use, so this must come first.
    glUseProgram(context.maskProgram);
    glUniform1f(context.threshold, alphaThreshold);
}

int drawQuads(std::span<const Vertex> vertices) {
    int calls = 0;
    for (; !vertices.empty(); ++calls) {
        // The vertex count must be a multiple of four, as the loop ends only when the span is
        // empty. 20000 quads go out as 16384 and then 3616, which gives 2.
        const std::size_t quads = std::min(vertices.size() / 4, kQuadsPerCall);
        const Vertex& first = vertices.front();
        // The pointers are set anew for each batch because its indices start at 0 again. They
        // point into the caller's memory, so no array buffer may be bound.
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_SHORT, nullptr);
        vertices = vertices.subspan(4 * quads);
    }
    return calls;
}

}  // namespace mq::gpu
