/*
 * Answers HTTP requests by path: operations go to the API, resource names to files in the package
 * directory, and the recommend path to a page prepared in the catalogue. File names are decoded,
 * split into folder and rest, and resolved to a real path before anything is read. Whatever fits
 * none of these gets an error status.
 */
#include "server/Site.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <fmt/format.h>

#include "server/world/Catalogue.h"

namespace server {
namespace {

namespace fs = std::filesystem;

/// The file's real path, if it lies inside the folder once every ".." and link has been followed.
std::optional<fs::path> fileInside(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / name, error);
    // The paths are compared part by part, so a sibling such as "hd2" does not pass for "hd". An
    // absolute `name` replaces `root` when joined and has to pass the same comparison.
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::optional<std::string> readFile(const fs::path& path) {
    // Opened at the end, so that `tellg` gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

const char* contentTypeOf(const fs::path& file) {
    if (file.extension() == ".png") return "image/png";
    if (file.extension() == ".jpg") return "image/jpeg";
    if (file.extension() == ".json") return "application/json";
    return "application/octet-stream";
}

bool isHostName(std::string_view host) {
    // `isalnum` is undefined for negative values, hence the unsigned character.
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

} // namespace

Site::Site(const Services& services, const Catalogues& catalogues, fs::path packageDirectory)
    : m_api(services, catalogues), m_catalogues(catalogues), m_packageDirectory(std::move(packageDirectory)) {}

HttpResponse Site::respond(const HttpRequest& request) const {
    const std::string& path = request.path;
    const bool isOperation = path.starts_with(ApiPath);
    // The method is checked before the path is looked up, so a POST to an unknown address outside
    // the API gets MethodNotAllowed, not NotFound.
    if (request.method != (isOperation ? "POST" : "GET")) return HttpResponse::error(HttpStatus::MethodNotAllowed);
    if (isOperation) return m_api.answer(path.substr(ApiPath.size()), request);
    if (path.starts_with(ResourcePath)) return resource(path.substr(ResourcePath.size()));
    if (path == RecommendPath) return recommendPage(request);
    return HttpResponse::error(HttpStatus::NotFound);
}

std::string Site::recommendUrl(const HttpRequest& request, Language language) {
    // The host comes from the request and ends up in an address, so one with other characters is
    // replaced by "localhost".
    return fmt::format("{}://{}{}?{}", request.scheme, isHostName(request.host) ? request.host : "localhost",
                       RecommendPath, Catalogue::recommendQuery(language));
}

HttpResponse Site::resource(std::string_view encodedName) const {
    // Decoding comes first, so an encoded slash or ".." is treated like a plain one. A name that
    // cannot be decoded becomes empty, has no slash and ends as NotFound.
    const std::string name = percentDecode(encodedName).value_or("");
    const std::size_t slash = name.find('/');
    const std::string folder = name.substr(0, slash);
    if (m_packageDirectory.empty() || slash == std::string::npos || (folder != "hd" && folder != "half"))
        return HttpResponse::error(HttpStatus::NotFound);

    // "hd/a/b.png" looks for "a/b.png" inside the folder "hd".
    const auto file = fileInside(m_packageDirectory / folder, name.substr(slash + 1));
    auto bytes = file ? readFile(*file) : std::nullopt;
    if (!bytes) return HttpResponse::error(HttpStatus::NotFound);
    return {HttpStatus::Ok, contentTypeOf(*file), std::move(*bytes)};
}

HttpResponse Site::recommendPage(const HttpRequest& request) const {
    const bool isJapanese = request.query.starts_with(Catalogue::recommendQuery(Language::Japanese));
    const Language language = isJapanese ? Language::Japanese : Language::English;
    const auto& pages = m_catalogues.in(language).recommendPages;
    // An unknown query falls back to the language's standard page, which the catalogue must hold,
    // since `at` throws for a missing key.
    const std::string query = pages.contains(request.query) ? request.query : Catalogue::recommendQuery(language);
    return {HttpStatus::Ok, "text/html; charset=utf-8", pages.at(query)};
}

} // namespace server
