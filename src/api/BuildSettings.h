#pragma once

#include <string>
#include <string_view>

/// The addresses that the game is built with. Their values come from the CMake settings of the same names
/// (cmake/BuildSettings.cmake); the app around the library may replace them before it launches the game.
struct BuildSettings {
    std::string apiUrl;                ///< the game server; an operation's name is appended to it
    std::string resourceUrl;           ///< the resource server; a file's path is appended to it
    std::string onlineBattleServerURL; ///< the WebSocket of the online battle server
    std::string publisherUrl;
    std::string developerUrl;
    std::string operatorPageUrl; ///< the web page that the operator screen recommends
    std::string inquiryAddress;  ///< where an inquiry mail goes when the server names no other address

    static BuildSettings& current();

    /// Points all three server addresses at one zoruma-server, such as "http://127.0.0.1:8780". Changes nothing and
    /// returns false unless the URL is an http or https one.
    bool useServer(std::string_view url);
};
