#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// HTTP as the rest of the server sees it, free of the socket library.
namespace server {

struct HttpRequest {
    std::string method;
    std::string path; ///< as sent, without the query
    std::string query;
    std::string scheme = "http"; ///< how the player reached the server: "http", or what a trusted proxy says
    std::string host;            ///< the "Host" header, or the host that a trusted proxy says the player asked for
    std::string loginKey;        ///< the "x-key" header
    std::string body;
};

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    InternalError = 500,
    Unavailable = 503,
};

struct HttpResponse {
    HttpStatus status = HttpStatus::Ok;
    std::string contentType{};
    std::string body{};
    bool cutShort = false; ///< break the connection before the answer is complete

    static HttpResponse json(std::string body) { return {HttpStatus::Ok, "application/json", std::move(body)}; }
    static HttpResponse error(HttpStatus status) { return {status, "text/plain"}; }
};

using Form = std::map<std::string, std::string>;

/// Nothing for a broken escape or a zero byte.
std::optional<std::string> percentDecode(std::string_view text);

/// Reads "a=1&b=x%20y". Nothing when it is malformed or names a field twice.
std::optional<Form> parseForm(std::string_view text);

} // namespace server
