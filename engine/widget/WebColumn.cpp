/*
 * Stacks text, pictures and rules in one column. Each row keeps its block beside its node, so that
 * it can be fitted again when the column's width or the node changes. The order matters: nodes are
 * fitted to the inner width first, then layOut reads their heights, places them and sets the
 * column's own height.
 */
#include "engine/widget/WebColumn.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

using Kind = WebBlock::Kind;

constexpr float Margin = 14;
constexpr float RowGap = 8;
constexpr Color Ink{58, 36, 20};
constexpr Color LinkInk{20, 100, 190};
constexpr Color RuleInk{222, 208, 184};

struct TextStyle {
    const char* font;
    float size;
    float extraGapAbove;
};

TextStyle styleOf(Kind kind) {
    switch (kind) {
    case Kind::Title: return {"Bold", 20, 8};
    case Kind::Heading: return {"Bold", 15, 8};
    default: return {"Medium", 12, 0};
    }
}

Node* nodeFor(const WebBlock& block) {
    if (block.kind == Kind::Rule) return Node::create();
    const TextStyle style = styleOf(block.kind);
    Label* label = Label::create(block.text, style.font, style.size, {}, TextAlign::Left);
    label->setColor(block.link.empty() ? Ink : LinkInk);
    return label;
}

// Goes by the node's type, not the block's kind, because a picture's row holds a label until
// setPicture replaces it.
void fitToWidth(Node* node, const WebBlock& block, float width) {
    if (auto* label = dynamic_cast<Label*>(node)) {
        label->setDimensions({width, 0});
    } else if (auto* picture = dynamic_cast<Sprite*>(node)) {
        const float wanted = block.width > 0 ? block.width : static_cast<float>(picture->texture()->pixelSize().width);
        picture->setScale(std::min(wanted, width) / picture->width());
    } else {
        node->setSize({width, 1});
    }
}

} // namespace

void WebColumn::setBlocks(const std::vector<WebBlock>& blocks) {
    removeAllChildren();
    m_rows.clear();
    for (const WebBlock& block : blocks) {
        addChild(m_rows.emplace_back(Row{block, nodeFor(block)}).node);
        fitToWidth(m_rows.back().node, block, innerWidth());
    }
    layOut();
}

void WebColumn::setColumnWidth(float width) {
    // innerWidth reads the size, so the new width must be in place before the rows are fitted.
    setSize({width, height()});
    for (const Row& row : m_rows) fitToWidth(row.node, row.block, innerWidth());
    layOut();
}

void WebColumn::setPicture(std::size_t row, Texture* texture) {
    auto& [block, node] = m_rows.at(row);
    removeChild(node);
    node = Sprite::createWithTexture(texture);
    addChild(node);
    fitToWidth(node, block, innerWidth());
    layOut();
}

std::string WebColumn::linkAt(Vec2 worldPoint) const {
    const Vec2 point = worldToLocal(worldPoint);
    for (const Row& row : m_rows) {
        const Rect frame = row.node->frame();
        // Each row reaches half a gap up and down, so that a tap between two rows 8 apart still
        // finds one.
        const Rect reach{frame.x, frame.y - RowGap / 2, frame.width, frame.height + RowGap};
        if (reach.contains(point)) return row.block.link;
    }
    return {};
}

// At least 1, because a label takes a width of 0 as no limit and would not wrap. A column 400 wide
// leaves 372.
float WebColumn::innerWidth() const {
    return std::max(1.f, width() - 2 * Margin);
}

// Starts at the bottom with the last row, as y grows upwards. The gap added is the one above the
// current row: a heading 18 high at 14 ends at 32, and the row above it starts at 32 + 8 + 8 = 48.
// The first row gets only the margin.
void WebColumn::layOut() {
    float top = Margin;
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) {
        row->node->setAnchor({0.5f, 0});
        row->node->setPosition({width() / 2, top});
        top += row->node->frame().height;
        if (std::next(row) != m_rows.rend()) top += RowGap + styleOf(row->block.kind).extraGapAbove;
    }
    setSize({width(), top + Margin});
}

void WebColumn::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Row& row : m_rows) {
        // A rule's node draws nothing itself, so the column paints its frame.
        if (row.block.kind == Kind::Rule) renderer.fill(row.node->frame(), toWorld, {RuleInk});
    }
}

} // namespace engine
