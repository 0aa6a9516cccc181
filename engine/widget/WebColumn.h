#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/WebPage.h"

namespace engine {

class Texture;

/// The blocks of a web page, set one below the other. It is as high as they need, and anchored at its top left.
class WebColumn : public Node {
public:
    WebColumn() { setAnchor({0, 1}); }

    void setBlocks(const std::vector<WebBlock>& blocks);
    void setColumnWidth(float width);
    /// Until it has its texture, a picture's row shows its text.
    void setPicture(std::size_t row, Texture* texture);

    /// Empty when there is no link at that point of the window.
    std::string linkAt(Vec2 worldPoint) const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Row {
        WebBlock block;
        Ref<Node> node;
    };

    float innerWidth() const;
    void layOut();

    std::vector<Row> m_rows;
};

} // namespace engine
