/*
 * Shows the local player's tools as cells and works out each cell's look from the player's present
 * state. A cell's tag is CellBase plus its socket, and onTap reverses that to tell the delegate
 * which socket was tapped. Without a local player the shelf stays empty and the updates do
 * nothing.
 */
#include "battle_ui/hud/ZRMBattleToolLayer.h"

#include "battle/ZRMBattleManager.h"
#include "battle/ZRMBattleManagerHelper.h"
#include "tools/widgets/ZRMToolCellLayer.h"

namespace {

using enum ZRMSKILLSOCKET;
constexpr std::array Sockets{First, Second, Third, Fourth, OneTime};

constexpr float Margin = 20;
constexpr float CellGap = 4;
/// The one-time item stands apart.
constexpr float OneTimeGap = 18;

const ZRMBattlePlayer_Self* playerSelf() {
    return ZRMBattleManagerHelper::getManager()->getPlayerSelf();
}

// The first rule that fits wins, so the order is the priority. A sealed player with an active
// skill in Second sees that cell as InUse and the others as Disabled, with none crossed out.
ZRMToolDispType displayOf(const ZRMBattlePlayer& self, ZRMSKILLSOCKET socket, const ZRMToolData& tool) {
    using enum ZRMToolDispType;
    if (self.gambleState == ZRMGambleState::Spent) return CrossedOutTouchable;
    if (self.hasActiveSkill()) return socket == self.activeSkillSocket ? InUse : Disabled;
    // Matched by tool id and not by socket, so the same tool in two sockets is disabled in both.
    if (std::ranges::count(self.usedSkillTools, tool.toolId) > 0) return Disabled;
    if (self.sealState == ZRMSealState::Sealed) return CrossedOut;
    if (self.sealState == ZRMSealState::CatSealed && tool.isCatTool()) return CrossedOut;
    return Normal;
}

} // namespace

bool ZRMBattleToolLayer::init() {
    Sprite* shelf = fileSprite("zrm_r_battle_tool_back.png");
    setSize({windowSize().width, shelf->height()});
    TVLView* background = add(emptyView(), Background);
    addTo(background, touchArea(size()), Shield);
    addTo(background, shelf, Shelf, centre());
    addCells();
    return true;
}

void ZRMBattleToolLayer::addCells() {
    // Added even when there is no player, because cell() uses this view without checking for it.
    TVLView* cells = add(emptyView(), Cells);
    const ZRMBattlePlayer_Self* self = playerSelf();
    if (!self) return;
    float x = Margin;
    for (const ZRMSKILLSOCKET socket : Sockets) {
        if (socket == OneTime) x += OneTimeGap;
        if (ZRMToolData* tool = self->getBattleTool(socket)) {
            addTo(cells, ZRMToolCellLayer::create(tool, this), tagOf(socket), {x, centre().y}, Anchor::Left);
        }
        // An empty socket still takes up its width, so every tool keeps its place. With cells 50
        // wide the four tools start at 20, 74, 128 and 182, and the one-time item at 254.
        x += ZRMToolCellLayer::cellSize().width + CellGap;
    }
}

ZRMToolCellLayer* ZRMBattleToolLayer::cell(ZRMSKILLSOCKET socket) const {
    return childByTag(Cells)->child<ZRMToolCellLayer>(tagOf(socket));
}

void ZRMBattleToolLayer::updateSelf() {
    const ZRMBattlePlayer_Self* self = playerSelf();
    if (!self) return;
    // Done before the loop, which then finds no cell for that socket and skips it.
    if (self->getUsedSkillStat() == ZRMUSEDSKILLSTAT::Spent) childByTag(Cells)->removeChildByTag(tagOf(OneTime));
    for (const ZRMSKILLSOCKET socket : Sockets) {
        if (ZRMToolCellLayer* shown = cell(socket)) shown->changeType(displayOf(*self, socket, *shown->getTool()));
    }
}

void ZRMBattleToolLayer::updateToolCountDown() {
    const ZRMBattlePlayer_Self* self = playerSelf();
    if (!self || self->activeSkillSocket == OneTime) return;
    if (ZRMToolCellLayer* inUse = cell(self->activeSkillSocket)) inUse->cellCountDown();
}

void ZRMBattleToolLayer::onTap(int tag) {
    if (m_delegate && tag != Shield) m_delegate->onTool(this, static_cast<ZRMSKILLSOCKET>(tag - CellBase));
}
