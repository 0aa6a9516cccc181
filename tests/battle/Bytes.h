#pragma once

#include <string>
#include <string_view>

/// A frame written out by hand, so that no test of the frames leans on the code that makes them: the command, and then
/// pairs of hex digits. Spaces are for the eye.
inline std::string bytes(std::string_view written) {
    std::string frame(written.substr(0, 3));
    std::string digits(written.substr(frame.size()));
    std::erase(digits, ' ');
    for (std::size_t at = 0; at < digits.size(); at += 2)
        frame += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return frame;
}
