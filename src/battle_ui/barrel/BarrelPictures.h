#pragma once

// Which pictures a battle is shown with. The server names stages, areas and treasures that the package may know nothing
// of, so every choice falls back to the plain picture.

#include <string>

class ZRMStageData;
class ZRMTreasureData;

namespace barrel {

inline constexpr const char* PlainBody = "zrm_r_normal_taru_body.png";
inline constexpr const char* PlainBottom = "zrm_r_normal_taru_bottom.png";

/// The bosses that have pictures of their own, by their ids.
enum class Boss { None = 0, Kraken = 1, Witch = 2 };

// The stage and the treasure may be null.

Boss bossOf(const ZRMStageData* stage);
std::string backgroundPicture(const ZRMStageData* stage);
std::string foregroundPicture(const ZRMStageData* stage);
/// `slice` is "top", "body" or "bottom".
std::string slicePicture(const std::string& slice, const ZRMStageData* stage, const ZRMTreasureData* treasure);
/// Empty unless this is an event's barrel that tells what it holds.
std::string namePlatePicture(const ZRMStageData* stage, const ZRMTreasureData* treasure);
/// A boss or the pirate in an event's costume. Empty where the everyday pirate sits in the barrel.
std::string guestPicture(const ZRMStageData* stage, const ZRMTreasureData* treasure);
/// Whoever has been shot out of the barrel, far away in the sky.
std::string flyerPicture(const ZRMStageData* stage);
/// What a hole shows of the tool in it; empty for none. Animations have a larger one, in their own folder.
std::string toolIconPicture(int toolId, const std::string& folder = "");

} // namespace barrel
