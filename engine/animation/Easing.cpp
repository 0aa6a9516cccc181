/*
 * Keeps a table of named easing curves and searches it by name. The accelerating curves are
 * written out, and the templates `out` and `inOut` mirror them at compile time, so every entry is
 * a plain function pointer without state.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float linear(float t) {
    return t;
}
float step(float t) {
    return t < 1 ? 0 : 1;
}
float quadratic(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // Dips below 0 before it rises: half way it gives about -0.09.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three hops under one gravity, each hop half as long as the last.
float bounceOut(float t) {
    constexpr float Length = 1 + 1 + 0.5f + 0.25f; // In units of the fall.
    float time = t * Length;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    // The limit on `hop` stops at the third hop, also when rounding pushes the time past its end.
    // At the end of the curve 1.75 shrinks to 0.75 and then 0.25, and the last line gives 1.
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

float elasticOut(float t) {
    constexpr float Period = 0.3f;
    // The formula alone would end at about 1.0005, so the end is set to exactly 1.
    return t < 1 ? 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / Period) : 1;
}

template <Easing in>
float out(float t) {
    // The curve turned by half a circle: for `quadratic`, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
template <Easing in>
float inOut(float t) {
    // Each half runs the curve at double pace and half height: for `quadratic`, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr std::pair<std::string_view, Easing> Easings[] = {
    {"linear", linear},
    {"step", step},
    {"in", quadratic},
    {"out", out<quadratic>},
    {"inOut", inOut<quadratic>},
    {"cubicIn", cubic},
    {"cubicOut", out<cubic>},
    {"cubicInOut", inOut<cubic>},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"backIn", back},
    {"backOut", out<back>},
    {"backInOut", inOut<back>},
    {"bounceOut", bounceOut},
    {"elasticOut", elasticOut},
};

} // namespace

Easing easingNamed(std::string_view name) {
    for (const auto& [candidate, easing] : Easings) {
        if (candidate == name) return easing;
    }
    return nullptr;
}

} // namespace engine
