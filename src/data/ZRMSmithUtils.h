#pragma once

class ZRMSmithData;
class ZRMToolData;

/// What a recipe costs and promises for a base tool, and what its outcome does to the player's tools and KP.
class ZRMSmithUtils {
public:
    /// 0 without a recipe or a tool.
    static int getSmithKP(const ZRMSmithData* recipe, const ZRMToolData* tool);
    /// In percent; 0 without a recipe or a tool.
    static int getSmithSuccess(const ZRMSmithData* recipe, const ZRMToolData* tool);
    /// Does to the two picked tools and the KP what the server has just done, which saves reloading them.
    static void updateSmithInfo();
};
