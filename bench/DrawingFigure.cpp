// Two full-window layers and 200 moving sprites from 40 pictures, drawn by our engine, by SDL's own renderer and by one
// hand-batched OpenGL call.

#include "bench/Figure.h"
#include "bench/HandBatchedDraw.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace engine;

namespace {

constexpr PixelSize Window{640, 960};
constexpr int LayerCount = 2, SpritePictureCount = 40, SpriteCount = 200, SpriteSide = 64;
// Items 0 and 1 are the layers and 2 to 201 the sprites. Each way draws them by rising index,
// which puts the sprites on top.
constexpr int ItemCount = LayerCount + SpriteCount;

/// An opaque background, a translucent veil, and discs that fill their squares.
std::vector<Image> makePictures() {
    std::vector<Image> pictures{Image(Window, {40, 150, 220, 255}), Image(Window, {60, 40, 20, 90})};
    for (int index = 0; index < SpritePictureCount; ++index) {
        Image& disc = pictures.emplace_back(PixelSize{SpriteSide, SpriteSide});
        const Pixel colour{static_cast<std::uint8_t>(index * 6), 200, 80, 255};
        constexpr float Radius = SpriteSide / 2.0f;
        for (int y = 0; y < SpriteSide; ++y) {
            for (int x = 0; x < SpriteSide; ++x) {
                // Pixel (0, 32) is exactly 32 from the centre and is filled; (0, 0) is about 45
                // away and keeps the image's initial value.
                if (std::hypot(x - Radius, y - Radius) <= Radius) disc.at(x, y) = colour;
            }
        }
    }
    return pictures;
}

// Sprites take pictures 2 to 41 in turn: item 39 has 2 + 39 = 41 and item 40 has 2 + 0 = 2.
// Neighbours thus never share a picture.
int pictureOf(int item) {
    return item < LayerCount ? item : LayerCount + item % SpritePictureCount;
}

/// The sprites move with every frame, so that no frame can be skipped.
PixelRect placeOf(int item, int frame) {
    if (item < LayerCount) return {0, 0, Window.width, Window.height};
    // The remainder keeps a sprite wholly inside the window: x stays below 640 - 64 = 576 and y
    // below 960 - 64 = 896. Item 2 in frame 1 lands at (275, 503).
    return {(item * 137 + frame) % (Window.width - SpriteSide), (item * 251 + frame) % (Window.height - SpriteSide),
            SpriteSide, SpriteSide};
}

// Keeps one sprite per item in the shared director's running scene, so that a frame only moves
// them. If the renderer cannot be made, m_renderer is null and draw must not be called.
class EngineWay {
public:
    EngineWay(const std::vector<Image>& pictures, std::string& error)
        : m_renderer(Renderer::create({.size = Window, .offscreen = true}, error)) {
        std::vector<Texture*> textures;
        for (const Image& picture : pictures) textures.push_back(Texture::createFromImage(picture));
        m_director.viewport().setFrameSize({Window.width, Window.height});
        m_director.runScene(Scene::create());
        for (int item = 0; item < ItemCount; ++item) {
            m_sprites.push_back(Sprite::createWithTexture(textures[pictureOf(item)]));
            m_sprites.back()->setAnchor({0, 1});
            m_director.runningScene()->addChild(m_sprites.back());
        }
    }

    ~EngineWay() {
        // Reset by hand, since as a member the renderer would otherwise outlive the director's
        // shutdown.
        m_renderer.reset();
        m_director.shutDown();
    }

    void draw(int frame) {
        for (int item = 0; item < ItemCount; ++item) {
            const PixelRect place = placeOf(item, frame);
            // Places count y down from the top and the scene counts it up from the bottom, so 503
            // becomes 960 - 503 = 457. The anchor {0, 1} puts that point at the sprite's top left
            // corner.
            m_sprites[item]->setPosition({static_cast<float>(place.x), static_cast<float>(Window.height - place.y)});
        }
        // The other ways leave their own contexts current between our frames.
        m_renderer->window().makeCurrent();
        m_renderer->drawFrame(m_director);
        m_renderer->window().present();
        // Waits for OpenGL, so that the time includes the drawing and not just the issuing of
        // commands.
        glFinish();
    }

private:
    Director& m_director = Director::shared();
    std::unique_ptr<Renderer> m_renderer;
    std::vector<Sprite*> m_sprites;
};

class SdlWay {
public:
    SdlWay(const std::vector<Image>& pictures, std::string& error) {
        // SDL reads the hints as it makes the renderer and its textures, so they come first.
        // Batching is asked for because naming a driver turns it off by default.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_CreateWindowAndRenderer(Window.width, Window.height, SDL_WINDOW_OPENGL, &m_window, &m_renderer) != 0) {
            error = SDL_GetError();
            return;
        }
        for (const Image& picture : pictures) {
            SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     picture.width(), picture.height());
            SDL_UpdateTexture(texture, nullptr, &picture.at(0, 0), picture.width() * static_cast<int>(sizeof(Pixel)));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            m_textures.push_back(texture);
        }
    }

    ~SdlWay() {
        // This frees the renderer's textures too, so m_textures needs no loop of its own.
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
    }

    void draw(int frame) {
        SDL_RenderClear(m_renderer);
        for (int item = 0; item < ItemCount; ++item) {
            const auto [x, y, width, height] = placeOf(item, frame);
            const SDL_Rect place{x, y, width, height};
            SDL_RenderCopy(m_renderer, m_textures[pictureOf(item)], nullptr, &place);
        }
        SDL_RenderPresent(m_renderer);
        glFinish();
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<SDL_Texture*> m_textures;
};

class HandBatchedWay {
public:
    /// The atlas has the layers side by side, and after them the sprites' pictures in columns.
    HandBatchedWay(const std::vector<Image>& pictures, std::string& error) {
        Image atlas(AtlasSize);
        PixelRect cell{1, 1};
        for (const Image& picture : pictures) {
            cell.y += cell.height;
            // A picture that would reach the bottom starts a new column, one width to the right.
            // The layers land at (1, 1) and (641, 1), and the discs from (1281, 1) down, 15 to a
            // column. The step uses the last picture's width, so pictures must not get narrower
            // within a column.
            if (cell.y + picture.height() >= AtlasSize.height) cell = {cell.x + cell.width, 1};
            cell.width = picture.width();
            cell.height = picture.height();
            for (int y = 0; y < cell.height; ++y) {
                std::copy_n(&picture.at(0, y), cell.width, &atlas.at(cell.x, cell.y + y));
            }
            m_cells.push_back(cell);
        }
        m_drawer = bench::HandBatchedDraw::create(Window, atlas, error);
    }

    void draw(int frame) {
        for (int item = 0; item < ItemCount; ++item) {
            const PixelRect place = placeOf(item, frame), cell = m_cells[pictureOf(item)];
            for (int corner = 0; corner < 4; ++corner) {
                // Corners run top left, top right, bottom left, bottom right, the order that
                // HandBatchedDraw's triangles count on. Place and cell have the same size, so one
                // offset serves both.
                const float x = corner % 2 * place.width, y = corner / 2 * place.height;
                m_quads[item][corner] = {place.x + x,
                                         place.y + y,
                                         (cell.x + x) / AtlasSize.width,
                                         (cell.y + y) / AtlasSize.height,
                                         {255, 255, 255, 255}};
            }
        }
        m_drawer->draw(m_quads);
    }

private:
    static constexpr PixelSize AtlasSize{2048, 1024};

    std::unique_ptr<bench::HandBatchedDraw> m_drawer;
    std::vector<PixelRect> m_cells;
    std::vector<Quad> m_quads{ItemCount};
};

// Each contender counts its own frames from 1, so all three draw the same places in the same
// round. The way is held by reference and must outlive the work.
bench::Work frames(auto& way) {
    return [&way, frame = 0]() mutable { way.draw(++frame); };
}

const bench::Figure figure("drawing", [](bench::Report& report) {
    const std::vector<Image> pictures = makePictures();
    std::string error;
    EngineWay ours(pictures, error);
    HandBatchedWay byHand(pictures, error);
    SdlWay sdl(pictures, error);
    if (!error.empty()) return report.fail(error);

    const auto times = bench::race({frames(ours), frames(sdl), frames(byHand)});
    report.atMost({"our engine", times[0]}, 0.5, {"SDL's renderer", times[1]});
    report.atMost({"our engine", times[0]}, 1.3, {"one hand-batched draw", times[2]});
});

} // namespace
