/*
 * Draws a list of quads with one OpenGL call, as a plain cost to compare other drawing with.
 * create opens a window and sets the program, atlas and blending once, as state of that window's
 * context. draw then makes the context current, rebuilds the indices, points the attributes at the
 * caller's quads and waits for the result.
 */
#include "bench/HandBatchedDraw.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace bench {
namespace {

// corner holds the place in pixels and then the atlas coordinates. In a window 640 wide, x = 0
// becomes -1 and 640 becomes 1; y is flipped, so that 0 is the top edge.
constexpr const char* VertexShader = R"(
    uniform vec2 window;
    attribute vec4 corner;
    attribute vec4 colour;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(corner.x / window.x * 2.0 - 1.0, 1.0 - corner.y / window.y * 2.0, 0.0, 1.0);
        uv = corner.zw;
        tint = colour;
    })";

constexpr const char* FragmentShader = R"(
    precision highp float;
    uniform highp sampler2D atlas;
    varying vec2 uv;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(atlas, uv) * tint; })";

void useProgram(PixelSize window) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations count only from the next link, so they are bound before it; draw relies on 0 and
    // 1.
    glBindAttribLocation(program, 0, "corner");
    glBindAttribLocation(program, 1, "colour");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "window"), window.width, window.height);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

void useAtlas(const Image& atlas) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 &atlas.at(0, 0));
    // The default filter wants mipmaps, and without them the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
}

} // namespace

std::unique_ptr<HandBatchedDraw> HandBatchedDraw::create(PixelSize window, const Image& atlas, std::string& error) {
    auto drawer = std::make_unique<HandBatchedDraw>();
    drawer->m_window = GlWindow::open({.size = window, .offscreen = true}, error);
    if (!drawer->m_window) return nullptr;

    useProgram(window);
    useAtlas(atlas);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A shader that did not compile or link shows here, as glUseProgram rejects the program.
    if (glGetError() == GL_NO_ERROR) return drawer;
    error = "this OpenGL cannot run the hand-batched reference";
    return nullptr;
}

void HandBatchedDraw::draw(const std::vector<Quad>& quads) {
    m_indices.clear();
    for (std::size_t first = 0; first < quads.size() * 4; first += 4) {
        // Two triangles share the diagonal from corner 1 to corner 2. Sixteen bits reach corner
        // 65,535, so the list may hold at most 16,384 quads.
        for (const int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    m_window->makeCurrent();
    glClear(GL_COLOR_BUFFER_BIT);
    if (!quads.empty()) {
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quads[0][0].x);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &quads[0][0].colour);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, m_indices.data());
    }
    m_window->present();
    glFinish();
}

} // namespace bench
