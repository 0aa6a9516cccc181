/*
 * Wraps one tool as a gift. The counted reference keeps the tool alive as long as the present
 * holds it.
 */
#pragma once

#include "data/ZRMPresentedObject.h"
#include "data/ZRMToolData.h"

/// A present of one tool.
class ZRMPresentedTool : public ZRMPresentedObject {
public:
    /// Null without a tool.
    static ZRMPresentedTool* create(ZRMToolData* tool) {
        auto* present = make<ZRMPresentedTool>();
        return present->initWithData(tool) ? present : nullptr;
    }
    bool initWithData(ZRMToolData* tool) {
        // The tool is stored even when null; the returned flag makes create discard the record.
        m_tool = tool;
        return tool != nullptr;
    }

    ZRMToolData* getToolData() const { return m_tool; }
    void setToolData(ZRMToolData* tool) { m_tool = tool; }

private:
    Ref<ZRMToolData> m_tool;
};
