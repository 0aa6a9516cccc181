/*
 * Draws recorded lists of quads with OpenGL, to the window or to a texture page, and reads pages
 * back. `create` builds two shader programs, and the constructor leaves one vertex and one index
 * buffer bound for the draws that follow. `draw` clears its target, uploads all the quads at once
 * and walks the batches, changing scissor, program, page and blending between them. Window rows
 * count from the bottom and page rows from the top, so y is flipped for the window only.
 */
#include "engine/render/QuadPipeline.h"

#include "engine/render/TexturePages.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

enum Attribute : GLuint { Position, TexturePoint, Colour };

// Two triangles that share the edge from corner 1 to corner 2, so a quad's vertices must come row
// by row, not around its outline.
constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 2, 1, 3};
/// Software OpenGL cuts longer calls in the middle of a quad, and then misses its fast way of filling rectangles.
constexpr std::size_t MaxQuadsPerDraw = 160;

// `tint` must be declared before `point`: Mesa 22's software renderer takes the first varying for the colour.
constexpr const char* VertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 colour;
    #ifdef TINTING
    varying vec4 tint;
    #endif
    varying vec2 point;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        point = texturePoint;
        #ifdef TINTING
        tint = colour;
        #endif
    })";

// High precision is the faster one on software OpenGL, which has to emulate the others.
constexpr const char* FragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D page;
    #ifdef TINTING
    varying vec4 tint;
    #endif
    varying vec2 point;
    void main() {
        vec4 colour = texture2D(page, point);
        #ifdef TINTING
        colour *= tint;
        #endif
        gl_FragColor = colour;
    })";

void addShader(GLuint program, GLenum kind, const std::string& text) {
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

// The indices never change, so one buffer serves every draw. Quad 2 gets 8, 9, 10, 10, 9, 11, and
// the last, quad 159, ends at 639, well within a `GLushort`.
void uploadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < MaxQuadsPerDraw; ++quad) {
        for (const GLushort corner : QuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void bindPage(GLuint page, GLint filter) {
    // OpenGL keeps the filter with the texture, and batches on one page may differ in it, so it is
    // set at each bind.
    glBindTexture(GL_TEXTURE_2D, page);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void drawQuads(std::size_t first, std::size_t count) {
    // The index buffer is always read from quad 0, so a later start is made by shifting the vertex
    // pointers: with `first` at 160, index 0 means the first corner of quad 160.
    const auto field = [first](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Quad) + offset); };
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, x)));
    glVertexAttribPointer(TexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, u)));
    glVertexAttribPointer(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, colour)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
}

/// 0 when the driver refuses it.
GLuint buildProgram(const std::string& defines, std::string& error) {
    const GLuint program = glCreateProgram();
    addShader(program, GL_VERTEX_SHADER, defines + VertexShader);
    addShader(program, GL_FRAGMENT_SHADER, defines + FragmentShader);
    // Locations take effect at the next link, so they are bound before it. Both programs get the
    // same ones, which lets one set of enabled arrays serve either.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, TexturePoint, "texturePoint");
    glBindAttribLocation(program, Colour, "colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    error = std::string("the graphics driver refuses our shaders: ") + log.data();
    return 0;
}

} // namespace

std::unique_ptr<QuadPipeline> QuadPipeline::create(std::string& error) {
    // The define needs no line break of its own, as both shader texts begin with one.
    const GLuint plain = buildProgram("", error), tinting = buildProgram("#define TINTING", error);
    return std::unique_ptr<QuadPipeline>(plain && tinting ? new QuadPipeline(plain, tinting) : nullptr);
}

QuadPipeline::QuadPipeline(unsigned plain, unsigned tinting) : m_plain(plain), m_tinting(tinting) {
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    uploadIndices();
    for (const Attribute attribute : {Position, TexturePoint, Colour}) glEnableVertexAttribArray(attribute);
    // The source colour is added whole because it already carries its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glGenFramebuffers(1, &m_framebuffer);
}

void QuadPipeline::drawToWindow(const DrawList& list, PixelSize size) {
    draw(list, size, {0, 0, 0, 255}, true);
}

void QuadPipeline::drawToPage(const DrawList& list, const TexturePage& page, Pixel background) {
    attach(page.name);
    draw(list, page.size, background, false);
    attach(0);
}

Image QuadPipeline::read(const TexturePage& page) {
    Image image(page.size);
    attach(page.name);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    attach(0);
    return image;
}

void QuadPipeline::draw(const DrawList& list, PixelSize size, Pixel background, bool rowsFromBottom) {
    const float down = rowsFromBottom ? -1.0f : 1.0f;
    glViewport(0, 0, size.width, size.height);
    // Uniforms belong to a program, so both need this one. In a window 600 high, y 0 becomes 1,
    // the top edge, and y 600 becomes -1; for a page that high the signs are swapped, which puts y
    // 0 in the first row.
    for (const GLuint program : {m_plain, m_tinting}) {
        glUseProgram(program);
        glUniform4f(glGetUniformLocation(program, "projection"), 2.0f / size.width, down * 2.0f / size.height, -1.0f,
                    -down);
    }
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
    // Clearing obeys the scissor test, so it comes before the test is switched on. The test goes
    // off again at the end, or the next clear would miss part of its target.
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, list.quads().size() * sizeof(Quad), list.quads().data(), GL_STREAM_DRAW);

    glEnable(GL_SCISSOR_TEST);
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const PixelRect& box = batch.scissor;
        // In a window 600 high, a box at y 10 of height 100 starts 490 from the bottom.
        glScissor(box.x, rowsFromBottom ? size.height - box.y - box.height : box.y, box.width, box.height);
        glUseProgram(batch.tinted ? m_tinting : m_plain);
        bindPage(batch.page, batch.filtered ? GL_LINEAR : GL_NEAREST);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        for (std::size_t done = 0; done < batch.quadCount; done += MaxQuadsPerDraw) {
            drawQuads(first + done, std::min(batch.quadCount - done, MaxQuadsPerDraw));
        }
        first += batch.quadCount;
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Directs drawing and reading to a page, or with 0 back to the window.
void QuadPipeline::attach(unsigned pageName) {
    // Bound even for 0, since detaching a page also acts on the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pageName, 0);
    if (pageName == 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
