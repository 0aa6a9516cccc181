#pragma once

#include "tools/widgets/ToolPopup.h"
#include "tools/widgets/ZRMToolsDetailCellLayer.h"

/// A popup that shows the two tools picked for the smith, as rows that report to it.
class SmithPopup : public ToolPopup, public ZRMToolsDetailCellLayerDelegate {
protected:
    // Each row stands that far above the panel's middle, and its heading gets the next tag.
    void addBaseRow(int tag, float rise);
    ZRMToolsDetailCellLayer* addMaterialRow(int tag, float rise);

    void addHeading(const std::string& key, int tag, const Node* row);

private:
    ZRMToolsDetailCellLayer* addRow(ZRMToolData* tool, const std::string& headingKey, int tag, float rise);
};
