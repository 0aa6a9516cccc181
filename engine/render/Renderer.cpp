#include "engine/render/Renderer.h"

#include "engine/render/QuadPipeline.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Renderer* currentRenderer = nullptr;

/// Centring puts many edges exactly halfway between two pixels. This nudge makes them all fall the same way.
constexpr float TieBreak = 1.0f / 64;

/// Blending is switched off for an opaque quad only if that saves more than the extra batch costs.
constexpr float MinUnblendedArea = 256 * 256;

int nearestPixel(float position) {
    constexpr float FarAway = 1 << 24;
    return static_cast<int>(std::lround(std::clamp(position, -FarAway, FarAway)));
}

/// From a rectangle whose y already counts pixels downward.
PixelRect nearestPixels(const Rect& rect) {
    const int x = nearestPixel(rect.x), y = nearestPixel(rect.y);
    return {x, y, nearestPixel(rect.right()) - x, nearestPixel(rect.top()) - y};
}

Rect toRect(const PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

PixelSize nearestPixels(Size size) {
    return {nearestPixel(size.width), nearestPixel(size.height)};
}

/// Lays a rectangle over another whose y runs the other way.
Transform flipOnto(const Rect& from, const Rect& to) {
    const float x = to.width / from.width, y = to.height / from.height;
    return {x, 0, 0, -y, to.x - from.x * x, to.top() + from.y * y};
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

bool isPixelForPixel(const Transform& transform) {
    return isUpright(transform) && std::abs(transform.a) == 1 && std::abs(transform.d) == 1;
}

/// A picture shown pixel for pixel is moved onto the pixel grid, for off it every pixel would be a blur of four.
Transform snapped(Transform transform) {
    const auto snap = [](float& scale, float& offset) {
        constexpr float Tolerance = 1e-4f;
        if (std::abs(std::abs(scale) - 1) > Tolerance) return;
        scale = std::round(scale);
        offset = std::floor(offset + 0.5f);
    };
    if (isUpright(transform)) {
        snap(transform.a, transform.tx);
        snap(transform.d, transform.ty);
    }
    return transform;
}

/// With colours multiplied by alpha, adding is blending with an alpha of 0, so both kinds share a batch.
Pixel vertexColour(const Paint& paint) {
    Pixel colour = Pixel{paint.color.r, paint.color.g, paint.color.b, paint.opacity}.premultiplied();
    if (paint.blend == Blend::Additive) colour.a = 0;
    return colour;
}

Quad makeQuad(const TextureRegion& region, const Rect& part, const Transform& toPixels, Pixel colour) {
    const Vec2 toPage = toRect(region.slot).origin() + Vec2{1, 1} * region.border - toRect(region.visible).origin();
    const PixelSize page = region.page->size;
    const auto corner = [&](float x, float y) {
        const Vec2 place = toPixels.apply({x, y});
        return Vertex{place.x, place.y, (x + toPage.x) / page.width, (y + toPage.y) / page.height, colour};
    };
    return {corner(part.x, part.y), corner(part.right(), part.y), corner(part.x, part.top()),
            corner(part.right(), part.top())};
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(const GlWindow::Options& options, std::string& error) {
    auto window = GlWindow::open(options, error);
    auto pipeline = window ? QuadPipeline::create(error) : nullptr;
    if (!pipeline) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(window), std::move(pipeline)));
}

Renderer* Renderer::current() {
    return currentRenderer;
}

Renderer::Renderer(std::unique_ptr<GlWindow> window, std::unique_ptr<QuadPipeline> pipeline)
    : m_window(std::move(window)), m_pipeline(std::move(pipeline)), m_pages(std::make_unique<TexturePages>()),
      m_white(m_pages->place(TrimmedPicture(Image({1, 1}, {255, 255, 255, 255})))),
      m_passes(1) { // outside a frame there is a pass of no size, in which nothing can be seen
    currentRenderer = this;
    compileDrawingStates();
}

/// A driver may compile a program for each combination of states the first time it draws with it, which takes software
/// OpenGL a few frames' time. That is done here, before the first frame, with a little square in every combination that
/// a frame can need: its switches between the two shaders cost it once more the next time round, hence the rounds. The
/// first frame paints over the squares.
void Renderer::compileDrawingStates() {
    constexpr int Rounds = 3;
    constexpr Rect Square{0, 0, 16, 16};
    const PixelSize size = m_window->pixelSize();
    const Transform toPixels = flipOnto({0, 0, 1, 1}, Square);
    DrawList states;
    int batch = 0;
    for (const bool blended : {false, true}) {
        for (const bool filtered : {false, true}) {
            for (const Pixel colour : {Pixel{255, 255, 255, 255}, Pixel{0, 0, 0, 255}}) {
                // Batches break where the scissor changes.
                const PixelRect scissor{0, 0, size.width, size.height - batch++};
                states.add(makeQuad(*m_white, {0, 0, 1, 1}, toPixels, colour), m_white, scissor, blended, filtered);
            }
        }
    }
    for (int round = 0; round < Rounds; ++round) m_pipeline->drawToWindow(states, size);
}

Renderer::~Renderer() {
    m_window->makeCurrent();
    currentRenderer = nullptr;
}

bool Renderer::drawFrame(Director& director) {
    DrawList frame = record(director);
    const PixelSize size = nearestPixels(director.viewport().windowSize());
    if (m_shownIsValid && size == m_shownSize && frame == m_shown) return false;

    m_pipeline->drawToWindow(frame, size);
    m_shown = std::move(frame);
    m_shownSize = size;
    m_shownIsValid = true;
    return true;
}

Image Renderer::capture(Director& director) {
    const auto target = m_pages->makeTarget(nearestPixels(director.viewport().windowSize()));
    if (!target) return {};
    m_pipeline->drawToPage(record(director), *target->page, {0, 0, 0, 255});
    return read(*target);
}

DrawList Renderer::record(Director& director) {
    const Viewport& viewport = director.viewport();
    const Rect world = Rect::at({}, viewport.designSize());
    // The picture is centred, so it lies as far from the window's top as from its bottom.
    const Rect picture = viewport.pictureRect();
    beginPass(world, Rect::at({std::floor(picture.x), std::floor(picture.y)}, picture.size()));

    if (Scene* scene = director.visibleScene()) scene->visit(*this, {});
    fill(world, {}, {Color::Black, static_cast<std::uint8_t>(std::lround(director.curtainOpacity() * 255))});
    director.overlay()->visit(*this, {});
    return endPass();
}

void Renderer::beginPass(const Rect& world, const Rect& pixels) {
    const PixelRect bounds = nearestPixels(pixels);
    m_passes.push_back({Transform::translation({TieBreak, TieBreak}) * flipOnto(world, pixels), bounds, bounds});
}

DrawList Renderer::endPass() {
    DrawList list = std::move(m_passes.back().list);
    m_passes.pop_back();
    return list;
}

void Renderer::drawTexture(Texture& texture, const Rect& area, const Transform& toWorld, const Paint& paint) {
    drawTexturePart(texture, {0, 0, texture.pixelSize().width, texture.pixelSize().height}, area, toWorld, paint);
}

void Renderer::drawTexturePart(Texture& texture, const PixelRect& part, const Rect& area, const Transform& toWorld,
                               const Paint& paint) {
    if (paint.opacity == 0 || part.isEmpty() || !canSee(toWorld.bounds(area))) return;
    addQuad(texture.regionOn(*m_pages), toRect(part), area, toWorld, paint);
}

void Renderer::fill(const Rect& area, const Transform& toWorld, const Paint& paint) {
    if (paint.opacity == 0 || !canSee(toWorld.bounds(area))) return;
    addQuad(m_white, {0, 0, 1, 1}, area, toWorld, paint);
}

void Renderer::addQuad(const std::shared_ptr<TextureRegion>& region, const Rect& part, const Rect& area,
                       const Transform& toWorld, const Paint& paint) {
    const Rect shownPart = part.intersection(toRect(region->visible));
    if (shownPart.empty()) return;

    Pass& pass = m_passes.back();
    const Transform toPixels = snapped(pass.toPixels * toWorld * flipOnto(part, area));
    const Pixel colour = vertexColour(paint);

    bool blended = true;
    if (region->opaque && colour.a == 255) {
        const Rect covered = toPixels.bounds(shownPart).intersection(toRect(pass.scissor));
        blended = covered.width * covered.height < MinUnblendedArea;
        const bool hidesEverything = isUpright(toPixels) && nearestPixels(covered) == pass.bounds;
        if (hidesEverything) pass.list.clear();
    }
    const bool filtered = region != m_white && !isPixelForPixel(toPixels);
    pass.list.add(makeQuad(*region, shownPart, toPixels, colour), region, pass.scissor, blended, filtered);
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    Pass& pass = m_passes.back();
    pass.clip = clip;
    if (!clip) {
        pass.scissor = pass.bounds;
    } else if (clip->empty()) {
        pass.scissor = {};
    } else {
        pass.scissor = nearestPixels(pass.toPixels.bounds(*clip).intersection(toRect(pass.bounds)));
    }
}

bool Renderer::canSee(const Rect& worldRect) const {
    const Pass& pass = m_passes.back();
    const Rect seen = pass.toPixels.bounds(worldRect).intersection(toRect(pass.scissor));
    return seen.width > 0 && seen.height > 0; // so put, it also turns away what is not a number
}

void Renderer::beginTarget(const TextureRegion& target, const Rect& world) {
    beginPass(world, toRect(target.slot));
}

void Renderer::endTarget(const TextureRegion& target, Pixel background) {
    m_pipeline->drawToPage(endPass(), *target.page, background.premultiplied());
    invalidate();
}

Image Renderer::read(const TextureRegion& target) {
    Image image = m_pipeline->read(*target.page);
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
        }
    }
    return image;
}

} // namespace engine
