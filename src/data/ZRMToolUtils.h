#pragma once

#include <string>

class ZRMToolData;

/// Texts made from the tool catalogue.
class ZRMToolUtils {
public:
    /// What the tool does, with the figures of its level filled in; empty for a tool or level the catalogue lacks.
    static std::string makeToolDescription(const ZRMToolData* tool);
};
