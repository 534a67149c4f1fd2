#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/render/texture.h"

/// The OpenGL ES 2 context and what lives in it. All colours here are premultiplied by their alpha.
namespace mq::gpu {

void adoptCurrentContext();
/// Opens a context without a display if there is none yet. A failure is logged once and gives false.
bool open();
bool hasWindow();
/// Sheets that outlive this are lost.
void close();
void finish();
/// Starts drawing what has been sent, without waiting for it.
void flush();

/// Needs no context, so it may run on any thread.
void premultiply(Pixels& pixels);

/// A texture of the context, top row first, which can also be drawn into.
class Sheet {
public:
    /// Wrapping is cheaper on a software renderer, but needs sides that are powers of two.
    enum class Edges { Clamp, Wrap };

    /// Its content is undefined.
    Sheet(int width, int height, Edges edges = Edges::Clamp);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

    int width() const { return width_; }
    int height() const { return height_; }
    bool lost() const;

    /// Takes premultiplied colours, while `read` gives straight ones.
    void write(int x, int y, const Pixels& pixels);
    /// So many of the rows of the pixels, from the first given.
    void writeRows(int x, int y, const Pixels& pixels, int firstRow, int rows);
    Pixels read();

    /// Without smoothing, each point takes the nearest pixel.
    void useAsSource(bool smooth);
    void useAsTarget(bool withStencil);

private:
    int width_;
    int height_;
    unsigned context_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    bool smooth_ = true;
};

struct Vertex {
    Vector3 position;  ///< Clip space: x, y and w.
    Point texel;       ///< From 0 to 1 over the sheet.
    std::array<std::uint8_t, 4> color;
};

void useColorProgram();
/// Drops what is no more opaque than the threshold.
void useMaskProgram(float alphaThreshold);
/// Four vertices for each quad, row by row. Gives the number of draw calls.
int drawQuads(std::span<const Vertex> vertices);

}  // namespace mq::gpu
