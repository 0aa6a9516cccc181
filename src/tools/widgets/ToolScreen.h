#pragma once

#include "app/ui/ScreenView.h"
#include "tools/widgets/ZRMToolsDetailLayer.h"
#include "tools/widgets/ZRMToolsListLayer.h"
#include "tools/widgets/ZRMToolsSortLayer.h"

/// What the tool box and the battle preparation screen share: their room between the hub's bars, the backdrop and the
/// title, and the tool grid with the sort button and the count of tools above it.
class ToolScreen : public ScreenView,
                   public ZRMToolsListLayerDelegate,
                   public ZRMToolsDetailLayerDelegate,
                   public ZRMToolsSortLayerDelegate {
public:
    /// Closes the popup and takes its choice.
    void onEventToolsSort(ZRMToolsSortLayer* popup, ZRMToolsSortType choice) override;
    /// Sorts the tool box, and with it the grid, and shows the order on the sort button.
    void updateSort(ZRMToolsSortType type);
    /// Shows how full the tool box is now.
    void updateNum();

protected:
    /// The tags that the two screens have in common.
    enum SharedTag { Background = 1, Content, Header, Title };

    /// Builds the backdrop and the views `content` and `header`, and clears what an earlier screen has selected.
    void initWithBackground(const std::string& file);
    void setTitle(const std::string& key);
    /// Puts the sort button and the count into the header.
    void addSortButtonAndCount(int sortButtonTag, int countTag);
    float headerLine() const { return height() - 70; }

    /// A new grid in the content view, which is not loaded yet. It is `m_grid` from now on.
    ZRMToolsListLayer* addGrid(int tag);
    virtual ZRMToolsListViewType gridLayout() const { return ZRMToolsListViewType::Normal; }

    /// Opens a popup that reports to the screen.
    template <class Screen, class Popup>
    static Popup* openOn(Screen* screen, Popup* popup, int tag) {
        popup->setDelegate(screen);
        popup->open(screen, tag);
        return popup;
    }

    TVLView* content() const { return child<TVLView>(Content); }
    TVLView* header() const { return child<TVLView>(Header); }

    /// Null while something else is shown. A grid that is sliding away is not it, though it still has its tag.
    Ref<ZRMToolsListLayer> m_grid;

private:
    Ref<TVLButtonView> m_sortButton;
    Ref<AtlasLabel> m_count;
};
