/*
 * Holds the recipes and runs the strengthening call from request to answer. smithSelectTools
 * remembers what was picked and sends the ids; apiDidFinish records the outcome and then informs
 * the listener that travelled with the request. The tools are not changed here, so the remembered
 * selection and outcome must be read afterwards to apply the result.
 */
#include "data/ZRMSmithManager.h"

#include "api/ZRMAPI.h"
#include "engine/core/Singleton.h"

namespace {

ZRMSmithResultType outcomeNamed(std::string_view name) {
    if (name == "success") return ZRMSmithResultType::Success;
    if (name == "nothing") return ZRMSmithResultType::Nothing;
    if (name == "down") return ZRMSmithResultType::Down;
    if (name == "broken") return ZRMSmithResultType::Broken;
    // An unknown or absent name becomes None, which changes no level.
    return ZRMSmithResultType::None;
}

} // namespace

ZRMSmithManager* ZRMSmithManager::sharedManager() {
    return Singleton<ZRMSmithManager>::get();
}

void ZRMSmithManager::purge() {
    Singleton<ZRMSmithManager>::purge();
}

void ZRMSmithManager::loadData(const Json& root) {
    for (const Json& row : root["smith"].items()) {
        auto* recipe = ZRMSmithData::create();
        recipe->id = row["id"].asInt();
        recipe->name = row["name"].asString();
        recipe->kp = row["kp"].asInt();
        recipe->success = row["success"].asInt();
        recipe->changekp = row["changekp"].asFlag();
        recipe->changesuccess = row["changesuccess"].asFlag();
        recipe->description = row["description"].asString();
        m_recipes.push_back(recipe);
    }
}

void ZRMSmithManager::smithSelectTools(ZRMSmithManagerAPIDelegate* listener, ZRMSmithData* recipe, ZRMToolData* base,
                                       ZRMToolData* material) {
    m_smithLastSelect = recipe;
    m_baseLastSelect = base;
    // Copied as a number because the tool object itself can change later: a base sent at level 5
    // may become 6, while this stays 5.
    m_baseLevelBefore = base ? base->level : 0;
    m_mateLastSelect = material;

    // What is missing goes as 0: the server refuses, and the caller, waiting under its overlay, gets an answer.
    auto* request = ZRMAPIRequest::create(api::onSmith, this);
    request->addPostData("smithid", recipe ? recipe->id : 0);
    request->addPostData("toolbaseid", base ? base->id : 0);
    request->addPostData("toolmateid", material ? material->id : 0);
    // The answer handler casts this back with static_cast, so it must be a pointer of exactly this
    // listener type.
    request->setUserInfo(listener);
    ZRMAPI::sharedInstance()->send(request);
}

ZRMAPIResultType ZRMSmithManager::loadSmithResult(const Json& root) {
    if (!api::isOK(root)) return ZRMAPIResultType::Refused;
    m_lastResult = outcomeNamed(root["result"].asString());
    return ZRMAPIResultType::OK;
}

void ZRMSmithManager::apiDidFinish(ZRMAPIRequest* request, ZRMAPIError* error, const Json& root,
                                   ZRMAPIResultType result) {
    if (!request->is(api::onSmith)) return;

    // Must come before the listener is called, so that getLastResult already gives the new outcome
    // there.
    loadSmithResult(root);
    if (auto* listener = static_cast<ZRMSmithManagerAPIDelegate*>(request->getUserInfo())) {
        listener->didEndSmithSelectTool(request, error, root, result);
    }
}
