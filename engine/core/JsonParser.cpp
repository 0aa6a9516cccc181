/*
 * Runs picojson with a parse context that limits numbers and depth. Each array item or object
 * member is parsed by a new context one level deeper, which writes straight into its place in the
 * parent.
 */
#include "engine/core/JsonParser.h"

#include <picojson.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

class BoundedContext : public picojson::default_parse_context {
public:
    explicit BoundedContext(picojson::value& out, int depth = 0) : default_parse_context(&out), m_depth(depth) {}

    bool set_number(double number) {
        constexpr double Largest = std::numeric_limits<double>::max();
        // The base class throws at infinity, so a number that overflowed is brought back into
        // range first.
        return default_parse_context::set_number(std::clamp(number, -Largest, Largest));
    }

    template <class Input>
    bool parse_array_item(Input& in, std::size_t) {
        return parseChild(in, out_->get<picojson::array>().emplace_back());
    }

    template <class Input>
    bool parse_object_item(Input& in, const std::string& key) {
        return parseChild(in, out_->get<picojson::object>()[key]);
    }

private:
    static constexpr int MaxDepth = 64;

    template <class Input>
    bool parseChild(Input& in, picojson::value& child) {
        BoundedContext context(child, m_depth + 1);
        // The document has depth 0 and values down to depth 64 are read. Anything inside a value
        // at 64 returns false before recursing, which fails the whole parse.
        return m_depth < MaxDepth && picojson::_parse(context, in);
    }

    int m_depth;
};

} // namespace

std::string parseJson(picojson::value& document, std::string_view text) {
    BoundedContext context(document);
    std::string error;
    picojson::_parse(context, text.begin(), text.end(), &error);
    return error;
}

} // namespace engine
