/*
 * Keeps the player's tool box and sends its ready slots and sales to the server. One field, the
 * tool's number, serves the ready slots, the sale selection and the smith's picks alike, so these
 * uses overwrite one another: loadSelfData leaves ready tools numbered, and they count as selected
 * until setAllSelectOFF clears them. The slots themselves live in a separate map, which that
 * clearing does not touch. saveReadyData and saleSelectTools both go through sendTools, and the
 * answer arrives in apiDidFinish, which hands it to the listener kept in the request.
 */
#include "data/ZRMToolManager.h"

#include <algorithm>

#include "api/ZRMAPI.h"
#include "engine/core/Singleton.h"

namespace {

bool isSelected(const ZRMToolData* tool) {
    return tool->number > 0;
}

/// Sends a row of tools as the fields `prefix`1, `prefix`2 and so on, with 0 where there is none.
template <class ToolAt>
void sendTools(ZRMAPIRequest* request, const std::string& prefix, int count, ToolAt toolAt) {
    for (int position = 1; position <= count; ++position) {
        const ZRMToolData* tool = toolAt(position);
        request->addPostData(prefix + std::to_string(position), tool ? tool->id : 0);
    }
    ZRMAPI::sharedInstance()->send(request);
    ZRMAPI::sharedInstance()->showLoading();
}

} // namespace

ZRMToolManager* ZRMToolManager::sharedManager() {
    return Singleton<ZRMToolManager>::get();
}

void ZRMToolManager::purge() {
    Singleton<ZRMToolManager>::purge();
}

void ZRMToolManager::loadSelfData(const Json& root) {
    if (!root["list"].isArray()) return;

    m_ownedTools.clear();
    m_readySlots.clear();
    m_readySnapshot.clear();
    for (const Json& row : root["list"].items()) {
        auto* tool = ZRMToolData::create(row["toolid"].asInt(), row["level"].asInt());
        tool->id = row["id"].asInt64();
        m_ownedTools.push_back(tool);
        // A zero means that the tool stands in no slot.
        if (const int slot = row["ready"].asInt()) setReadyTool(slot, tool);
    }
    resort();
}

void ZRMToolManager::removeToolData(ZRMToolData* tool) {
    const Ref<ZRMToolData> removed = tool; // the box may hold the last reference
    std::erase_if(m_readySlots, [&](const auto& slot) { return slot.second == removed; });
    // Without a new snapshot, the removal of a ready tool would by itself make saveReadyData send
    // the slots.
    setReadyToolsPrev();
    std::erase(m_ownedTools, removed);
}

ZRMToolData* ZRMToolManager::getReadyTool(int slot) const {
    const auto found = m_readySlots.find(slot);
    return found != m_readySlots.end() ? found->second.get() : nullptr;
}

void ZRMToolManager::setReadyTool(int slot, ZRMToolData* tool) {
    // Only a number that still names this slot is cleared. A tool put into slot 2 and then into
    // slot 4 carries the number 4, and keeps it when slot 2 is given to another tool.
    for (const auto& [heldSlot, held] : m_readySlots) {
        if (held->number == slot) held->number = 0;
    }
    if (tool) {
        m_readySlots[slot] = tool;
        tool->number = slot;
    } else {
        m_readySlots.erase(slot);
    }
}

int ZRMToolManager::getReadyToolIndex(const ZRMToolData* tool) const {
    // Compared by id, so a different object for the same copy matches too. The map is ordered, so
    // a tool that stands in several slots gives the lowest one.
    for (const auto& [slot, held] : m_readySlots) {
        if (tool && held->id == tool->id) return slot;
    }
    return 0;
}

bool ZRMToolManager::saveReadyData(ZRMToolManagerAPIDelegate* listener) {
    // The listener is not called in this case, although the result is the same as after a send.
    if (m_readySlots == m_readySnapshot) return true;

    auto* request = ZRMAPIRequest::create(api::onReadyEnd, this);
    request->setUserInfo(listener);
    sendTools(request, "ready", rules::ReadySlotCount, [this](int slot) { return getReadyTool(slot); });
    return true;
}

void ZRMToolManager::setSelect(int index, bool on) {
    ZRMToolData* chosen = getSelfToolDataAtIndex(index);
    if (!chosen) return;

    if (on) {
        chosen->number = getSelectCound() + 1;
        return;
    }
    // Closes the gap in the numbering: with 1, 2 and 3 selected, dropping 2 turns 3 into 2. The
    // chosen tool is set to 0 only afterwards, because the loop compares with its old number.
    for (ZRMToolData* tool : m_ownedTools) {
        if (tool->number > chosen->number) --tool->number;
    }
    chosen->number = 0;
}

void ZRMToolManager::setAllSelectOFF() {
    for (ZRMToolData* tool : m_ownedTools) tool->number = 0;
}

int ZRMToolManager::getSelectCound() const {
    return static_cast<int>(std::ranges::count_if(m_ownedTools, isSelected));
}

ZRMToolData* ZRMToolManager::getSelectTool(int number) const {
    for (ZRMToolData* tool : m_ownedTools) {
        if (tool->number == number) return tool;
    }
    return nullptr;
}

void ZRMToolManager::getSelectTools(Array<ZRMToolData>& tools) const {
    for (int number = 1, count = getSelectCound(); number <= count; ++number) {
        if (ZRMToolData* tool = getSelectTool(number)) tools.push_back(tool);
    }
}

int ZRMToolManager::getSelectTotalKP() const {
    // Summed in 64 bits and brought into the range of an int only at the end.
    std::int64_t total = 0;
    for (const ZRMToolData* tool : m_ownedTools) {
        if (isSelected(tool)) total += getToolSaleValue(tool);
    }
    return rules::saturate(total);
}

void ZRMToolManager::saleSelectTools(ZRMToolManagerAPIDelegate* listener) {
    auto* request = ZRMAPIRequest::create(api::onSaleTool, this);
    request->setUserInfo(listener);
    sendTools(request, "zorumatoolid", rules::MaxToolsPerSale, [this](int number) { return getSelectTool(number); });
}

void ZRMToolManager::setAllSelectRemove() {
    std::erase_if(m_ownedTools, isSelected);
}

void ZRMToolManager::giveNumber(int number, ZRMToolData* tool) {
    // The former holder gives the number up first. A tool has room for one number only, so
    // choosing the present base as the material leaves the smith without a base.
    for (ZRMToolData* owned : m_ownedTools) {
        if (owned->number == number) owned->number = 0;
    }
    if (tool) tool->number = number;
}

void ZRMToolManager::apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                  ZRMAPIResultType result) {
    const bool isSale = request->is(api::onSaleTool);
    if (!isSale && !request->is(api::onReadyEnd)) return;

    if (auto* listener = static_cast<ZRMToolManagerAPIDelegate*>(request->getUserInfo())) {
        if (isSale) {
            listener->didEndSaleTool(request, error, root, result);
        } else {
            listener->didEndReadyTool(request, error, root, result);
        }
    }
    // Runs after a failed request and without a listener too, to match the showLoading in
    // sendTools.
    ZRMAPI::sharedInstance()->hideLoading();
}
