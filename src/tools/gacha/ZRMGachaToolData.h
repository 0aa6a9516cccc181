#pragma once

#include "tavlo/Prelude.h"

/// The server may send any number; the animation plays the nearest of these.
enum class ZRMGachaToolDataRareType { Rare = 1, Super = 2, Hyper = 3 };

/// What one draw of the gacha has won.
class ZRMGachaToolData : public Object {
public:
    static ZRMGachaToolData* create() { return make<ZRMGachaToolData>(); }

    int getToolID() const { return m_toolId; }
    void setToolID(int toolId) { m_toolId = toolId; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    ZRMGachaToolDataRareType getTypeRare() const { return m_rarity; }
    void setTypeRare(ZRMGachaToolDataRareType rarity) { m_rarity = rarity; }

private:
    int m_toolId = 0;
    int m_level = 0;
    ZRMGachaToolDataRareType m_rarity{};
};
