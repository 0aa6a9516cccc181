#pragma once

#include "data/ZRMSmithData.h"
#include "tavlo/TVLButtonView.h"

/// One smith of the list, with the price and the chance of success for the base tool. One whom the player cannot pay is
/// grey, but can still be tapped.
class ZRMToolsSmithCellLayer : public TVLButtonView {
public:
    static ZRMToolsSmithCellLayer* create(ZRMSmithData* smith, TVLButtonViewDelegate* listener);
    static Size cellSize();
    using TVLButtonView::init;
    bool init(ZRMSmithData* smith);

    ZRMSmithData* getData() const { return m_smith; }
    void changeColor(Color color);

private:
    void showPressed(bool pressed) override;
    void addCost(int cost, float left);
    void addRate(int percent);

    Ref<ZRMSmithData> m_smith;
};
