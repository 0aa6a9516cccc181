#pragma once

// The files of the gacha's animation.

#include <string>
#include <vector>

namespace gacha {

inline constexpr const char* AnimationFile = "flash/zrm_f_gacha.sam";

/// The picture in the animation that gives way to the won tool's.
inline constexpr const char* PrizeSlot = "zrm_f_gacha_210x210.png";
/// The view of space in which the barrel opens. A lower flight puts one of the other two in its place.
inline constexpr const char* BackgroundSlot = "flash/zrm_f_gacha_640x1150_2.jpg";
inline constexpr const char* SkyBackground = "flash/zrm_r_f_gacha_background_sky.png";
inline constexpr const char* StratosphereBackground = "flash/zrm_r_f_gacha_background_strattosphere.png";

/// Every picture that the animation shows.
std::vector<std::string> animationPictures();

} // namespace gacha
