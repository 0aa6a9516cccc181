#pragma once

#include "data/ZRMPresentedObject.h"
#include "data/ZRMToolData.h"

/// A present of one tool.
class ZRMPresentedTool : public ZRMPresentedObject {
public:
    /// Null without a tool.
    static ZRMPresentedTool* create(ZRMToolData* tool) { return tool ? make<ZRMPresentedTool>(tool) : nullptr; }

    explicit ZRMPresentedTool(ZRMToolData* tool) : m_tool(tool) {}

    ZRMToolData* getToolData() const { return m_tool; }
    void setToolData(ZRMToolData* tool) { m_tool = tool; }

private:
    Ref<ZRMToolData> m_tool;
};
