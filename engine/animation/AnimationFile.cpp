/*
 * Turns a JSON text into pictures and sections that are looked up by name. `init` hands the text
 * to `Reader`, which walks the tree with small converters that check the type and range of what
 * they find. The first mistake throws through `refuse`, and `init` catches it, reports the file as
 * damaged and returns false.
 */
#include "engine/animation/AnimationFile.h"

#include "engine/animation/AssetText.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"
#include "engine/core/JsonParser.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <picojson.h>

#include <stdexcept>

namespace engine {

namespace {

using Json = picojson::value;

/// Far beyond any real length or time, and small enough that sums of them stay finite.
constexpr double LargestNumber = 1e6;

std::string baseName(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps that to 0, so the whole text is
    // kept.
    return path.substr(path.rfind('/') + 1);
}

/// Ends the reading; `AnimationFile::init` reports the reason.
[[noreturn]] void refuse(std::string_view expected, const Json& found) {
    // The value found is cut to 60 characters, so a long list does not flood the message.
    throw std::runtime_error(fmt::format("expected {}, found {:.60}", expected, found.serialize()));
}

// The reference points into the parsed tree, which lasts only as long as `root` in `Reader::read`.
// Whatever the file keeps has to be copied.
template <class T>
const T& as(const Json& json, std::string_view expected) {
    if (!json.is<T>()) refuse(expected, json);
    return json.get<T>();
}

const std::string& textOf(const Json& json) {
    return as<std::string>(json, "a text");
}

const picojson::array& listOf(const Json& json) {
    return as<picojson::array>(json, "a list");
}

const picojson::object& membersOf(const Json& json) {
    return as<picojson::object>(json, "an object");
}

void allowKeys(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : membersOf(json)) {
        // A misspelt key is thus an error instead of a setting that silently does nothing.
        if (std::ranges::find(keys, key) == keys.end()) refuse("a known key", Json(key));
    }
}

const Json& required(const Json& json, const std::string& key) {
    if (!json.contains(key)) refuse("the key \"" + key + '"', json);
    return json.get(key);
}

float numberOf(const Json& json) {
    const double number = as<double>(json, "a number");
    // Both signs are limited, and 1e6 itself still passes.
    if (std::abs(number) > LargestNumber) refuse("a smaller number", json);
    return static_cast<float>(number);
}

float positiveOf(const Json& json) {
    if (numberOf(json) <= 0) refuse("a number above 0", json);
    return numberOf(json);
}

Vec2 pairOf(const Json& json) {
    if (listOf(json).size() != 2) refuse("two numbers", json);
    return {numberOf(json.get(0)), numberOf(json.get(1))};
}

Size sizeOf(const Json& json) {
    const Vec2 pair = pairOf(json);
    if (pair.x <= 0 || pair.y <= 0) refuse("a size above 0", json);
    return {pair.x, pair.y};
}

Vec2 scaleOf(const Json& json) {
    // A single number scales both axes, so 2 gives {2, 2}, while [2, 3] scales them separately.
    return json.is<double>() ? Vec2{1, 1} * numberOf(json) : pairOf(json);
}

Color colorOf(const Json& json) {
    const std::optional<Color> color = parseColor(textOf(json));
    if (!color) refuse("a colour such as \"#ffcc00\"", json);
    return *color;
}

Blend blendOf(const Json& json) {
    if (textOf(json) != "add" && textOf(json) != "normal") refuse("\"normal\" or \"add\"", json);
    return textOf(json) == "add" ? Blend::Additive : Blend::Normal;
}

Easing easingOf(const Json& json) {
    const Easing easing = easingNamed(textOf(json));
    if (!easing) refuse("an easing", json);
    return easing;
}

template <class Read, class T = std::invoke_result_t<Read, const Json&>>
Keyed<T> keyedOf(const Json& json, Read valueOf) {
    // Whatever is not an object is one constant value. This works because none of the converters
    // used here expects an object. So 5 is a constant, while {"keys": [[0, 5], [2, 9]]} gives two
    // keys at the times 0 and 2, both with the "linear" easing as they name none.
    if (!json.is<picojson::object>()) return valueOf(json);

    allowKeys(json, {"keys"});
    std::vector<typename Keyed<T>::Key> keys;
    for (const Json& key : listOf(required(json, "keys"))) {
        const picojson::array& fields = listOf(key);
        if (fields.size() != 2 && fields.size() != 3) refuse("a time, a value and perhaps an easing", key);
        const float time = numberOf(fields[0]);
        // Equal times are allowed: 0, 1, 1, 2 passes, while 0, 2, 1 is refused.
        if (!keys.empty() && time < keys.back().time) refuse("keys in order of time", key);
        keys.push_back({time, valueOf(fields[1]), fields.size() == 3 ? easingOf(fields[2]) : easingNamed("linear")});
    }
    if (keys.empty()) refuse("at least one key", json);
    return Keyed<T>(std::move(keys));
}

AnimationEvent eventOf(const Json& json) {
    allowKeys(json, {"time", "name", "id"});
    // The id passes through a float, which holds whole numbers exactly up to 2^24, well above the
    // limit in `numberOf`. A fraction is cut off, so 3.7 gives 3.
    return {numberOf(required(json, "time")), textOf(required(json, "name")),
            json.contains("id") ? static_cast<int>(numberOf(json.get("id"))) : 0};
}

Texture* embeddedTextureOf(const Json& json, const std::string& name) {
    const std::string& text = textOf(json);
    // Base64 makes three bytes out of four characters, so a buffer as long as the text has room
    // enough.
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Both tests hold for a text that ends in "==", which adds up to 2. "QQ==" decodes to 3 bytes,
    // of which 1 is left.
    const int padding = text.ends_with("=") + text.ends_with("=="); // OpenSSL counts it as data.
    // `EVP_DecodeBlock` returns -1 for malformed text; without the lower bound the cast would turn
    // that into a huge size.
    bytes.resize(static_cast<size_t>(std::max(0, size - padding)));

    Texture* texture = Texture::createFromMemory(std::move(bytes), name);
    if (!texture) refuse("a PNG in base64", json);
    return texture;
}

} // namespace

/// Fills a file from its JSON, and throws at the first thing that is wrong.
class AnimationFile::Reader {
public:
    Reader(AnimationFile& file, std::string path) : m_file(file), m_path(std::move(path)) {}

    void read(const std::string& text) {
        Json root;
        if (const std::string error = parseJson(root, text); !error.empty()) {
            throw std::runtime_error(fmt::format("{:.80}", error));
        }
        allowKeys(root, {"canvas", "pictures", "sections"});
        m_file.m_canvas = sizeOf(required(root, "canvas"));
        // Pictures have to come before sections, because `pictureOf` looks them up while the
        // layers are being read.
        if (root.contains("pictures")) {
            // Names lose their folders here and again in `picture`, so "a/hat.png" in a layer
            // finds an entry listed as "hat.png".
            for (const auto& [name, json] : membersOf(root.get("pictures"))) addPicture(baseName(name), json);
        }
        for (const auto& [name, json] : membersOf(required(root, "sections"))) addSection(name, json);
    }

private:
    void addPicture(const std::string& name, const Json& json) {
        allowKeys(json, {"size", "file", "png"});
        AnimationPicture& picture = m_file.m_pictures[name];
        picture.size = sizeOf(required(json, "size"));
        if (json.contains("file")) picture.texture = loadPictureFor(m_path, textOf(json.get("file")));
        // Comes second, so the embedded picture wins when both keys are given.
        if (json.contains("png")) picture.texture = embeddedTextureOf(json.get("png"), name);
    }

    void addSection(const std::string& name, const Json& json) {
        allowKeys(json, {"duration", "layers", "events"});
        AnimationSection& section = m_file.m_sections[name];
        section.name = name;
        section.duration = positiveOf(required(json, "duration"));
        if (json.contains("layers")) section.layers = layersOf(json.get("layers"));
        if (!json.contains("events")) return;

        for (const Json& event : listOf(json.get("events"))) section.events.push_back(eventOf(event));
        // Events may stand in any order in the file, unlike keys. The stable sort keeps those with
        // the same time in the order they were written.
        std::ranges::stable_sort(section.events, {}, &AnimationEvent::time);
    }

    std::vector<AnimationLayer> layersOf(const Json& list) const {
        std::vector<AnimationLayer> layers;
        for (const Json& json : listOf(list)) {
            // The reference holds until the next `emplace_back`. Nested layers do not disturb it,
            // as they are collected in a vector of their own.
            AnimationLayer& layer = layers.emplace_back();
            for (const auto& [key, value] : membersOf(json)) readInto(layer, key, value);
        }
        return layers;
    }

    // Each key fills fields of its own, so their order does not matter, and a key left out leaves
    // the layer's default. "during" packs two times into a pair: [1, 3] sets `from` to 1 and `to`
    // to 3. "name" is accepted but not stored. "layers" leads back to `layersOf`, so layers can
    // contain layers.
    void readInto(AnimationLayer& layer, const std::string& key, const Json& value) const {
        // clang-format off
        if      (key == "picture")  layer.picture = keyedOf(value, [this](const Json& name) { return pictureOf(name); });
        else if (key == "fill")     layer.fill = sizeOf(value);
        else if (key == "pivot")    layer.pivot = pairOf(value);
        else if (key == "position") layer.position = keyedOf(value, pairOf);
        else if (key == "x")        layer.x = keyedOf(value, numberOf);
        else if (key == "y")        layer.y = keyedOf(value, numberOf);
        else if (key == "scale")    layer.scale = keyedOf(value, scaleOf);
        else if (key == "rotation") layer.rotation = keyedOf(value, numberOf);
        else if (key == "opacity")  layer.opacity = keyedOf(value, numberOf);
        else if (key == "tint")     layer.tint = keyedOf(value, colorOf);
        else if (key == "blend")    layer.blend = blendOf(value);
        else if (key == "during")   layer.from = pairOf(value).x, layer.to = pairOf(value).y;
        else if (key == "delay")    layer.delay = numberOf(value);
        else if (key == "repeat")   layer.repeat = positiveOf(value);
        else if (key == "layers")   layer.layers = layersOf(value);
        else if (key != "name")     refuse("a known key", Json(key));
        // clang-format on
    }

    const AnimationPicture* pictureOf(const Json& name) const {
        // A null in the file means no picture at this point, unlike an unknown name, which is
        // refused.
        if (name.is<picojson::null>()) return nullptr;
        const AnimationPicture* picture = m_file.picture(textOf(name));
        if (!picture) refuse("one of the file's pictures", name);
        return picture;
    }

    AnimationFile& m_file;
    std::string m_path;
};

bool AnimationFile::init(const std::string& file) {
    m_name = baseName(file);
    const std::optional<std::string> text = Files::read(file);
    if (!text) {
        reportMissing("animation", file);
        return false;
    }
    try {
        // What was read before a mistake stays in the object, so it must not be used once `init`
        // has returned false. Only `std::runtime_error` and what derives from it is caught here,
        // so a new check has to throw that type.
        Reader(*this, Files::fullPath(file)).read(*text);
        return true;
    } catch (const std::runtime_error& error) {
        reportDamaged(file, error.what());
    }
    return false;
}

// The pointer leads into the file's own map, so it must not be used after the file is gone; an
// unknown name gives null.
const AnimationSection* AnimationFile::section(const std::string& name) const {
    const auto found = m_sections.find(name);
    return found == m_sections.end() ? nullptr : &found->second;
}

const AnimationPicture* AnimationFile::picture(const std::string& name) const {
    const auto found = m_pictures.find(baseName(name));
    return found == m_pictures.end() ? nullptr : &found->second;
}

} // namespace engine
