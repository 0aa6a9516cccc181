/*
 * Gathers a frame's quads in drawing order and lets neighbours share a batch while page, scissor
 * and blending stay the same.
 */
#include "engine/render/DrawList.h"

#include "engine/render/TexturePages.h"

namespace engine {

void DrawList::add(const Quad& quad, const std::shared_ptr<TextureRegion>& region, const PixelRect& scissor,
                   bool blended, bool filtered) {
    const unsigned page = region->page->name;
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    if (!last || last->page != page || last->scissor != scissor || last->blended != blended) {
        m_batches.push_back({page, scissor, blended, false, false, 0});
    }
    // Filtering and tint never split a batch: one quad that turns either on does so for the whole
    // batch.
    m_batches.back().filtered |= filtered;
    m_batches.back().tinted |= quad[0].colour != Pixel{255, 255, 255, 255};
    ++m_batches.back().quadCount;
    m_quads.push_back(quad);
    if (m_regions.empty() || m_regions.back() != region) m_regions.push_back(region);
}

void DrawList::clear() {
    m_quads.clear();
    m_batches.clear();
    m_regions.clear();
}

} // namespace engine
