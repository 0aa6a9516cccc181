#pragma once

#include "api/ZRMAPIResultDelegate.h"
#include "data/ZRMSmithData.h"
#include "data/ZRMToolData.h"

/// What the smith did to the base tool.
enum class ZRMSmithResultType { None = 0, Success = 1, Nothing = 2, Down = 3, Broken = 4 };

class ZRMSmithManagerAPIDelegate {
public:
    virtual ~ZRMSmithManagerAPIDelegate() = default;

    virtual void didEndSmithSelectTool(ZRMAPIRequest*, ZRMAPIError*, const Json& /*root*/, ZRMAPIResultType) {}
};

/// The smith's recipes, and the call that has a base tool strengthened with a material. The server decides the outcome;
/// `ZRMSmithUtils::updateSmithInfo` applies it.
class ZRMSmithManager : public Object, public ZRMAPIResultDelegate {
public:
    static ZRMSmithManager* sharedManager();
    static void purge();

    /// Appends the recipes of a getSmith.api answer.
    void loadData(const Json& root);
    int getSmithCount() const { return static_cast<int>(m_recipes.size()); }
    ZRMSmithData* getSmithData(int index) const { return objectAt(m_recipes, index); }

    /// The loading overlay is the caller's to show and to hide.
    void smithSelectTools(ZRMSmithManagerAPIDelegate* listener, ZRMSmithData* recipe, ZRMToolData* base,
                          ZRMToolData* material);
    /// Notes the outcome of an onSmith.api answer; a refusal leaves the last one.
    ZRMAPIResultType loadSmithResult(const Json& root);

    ZRMSmithResultType getLastResult() const { return m_lastResult; }
    ZRMSmithData* getSmithLastSelect() const { return m_smithLastSelect; }
    /// The tools of the last call stay alive here after they have left the box.
    ZRMToolData* getBaseLastSelect() const { return m_baseLastSelect; }
    ZRMToolData* getMateLastSelect() const { return m_mateLastSelect; }
    /// The level at which the base went to the smith.
    int getBaseLevelBefore() const { return m_baseLevelBefore; }

private:
    void apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root, ZRMAPIResultType result) override;

    Array<ZRMSmithData> m_recipes;
    ZRMSmithResultType m_lastResult = ZRMSmithResultType::None;
    Ref<ZRMSmithData> m_smithLastSelect;
    Ref<ZRMToolData> m_baseLastSelect;
    Ref<ZRMToolData> m_mateLastSelect;
    int m_baseLevelBefore = 0;
};
