/*
 * Reads a particle file into a recipe, or refuses it as a whole. `Properties` turns the XML into a
 * map of texts, and `readRecipe` takes the entries out by name, with defaults and range checks. A
 * bad value does not stop the reading: the first complaint is noted and a substitute carries on,
 * so `load` must ask for the complaint before it hands out the recipe. Taking an entry removes it,
 * so whatever is left at the end is an unknown key.
 */
#include "engine/animation/ParticleRecipe.h"

#include "engine/animation/AssetText.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Files.h"

#include <libxml/parser.h>

#include <charconv>
#include <map>
#include <memory>

namespace engine {

namespace {

constexpr float MostParticles = 10000;
constexpr float LargestNumber = 1e6;

// Null gives an empty tag, which spares the callers a check. The view points into the document and
// must not outlive it.
std::string_view tagOf(const xmlNode* element) {
    return element ? reinterpret_cast<const char*>(element->name) : "";
}

std::string contentOf(const xmlNode* element) {
    // libxml returns a copy that the caller has to free.
    const std::unique_ptr<xmlChar, xmlFreeFunc> content(xmlNodeGetContent(element), xmlFree);
    return content ? reinterpret_cast<const char*>(content.get()) : "";
}

/// The entries of a property list, as texts. Each is taken out once; the first complaint is kept.
class Properties {
public:
    explicit Properties(const std::string& xml) {
        // No network access while parsing, and no messages from libxml itself, as `load` reports
        // the damage.
        constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
        const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
            xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, Options), xmlFreeDoc);
        xmlNode* dict = document ? xmlFirstElementChild(xmlDocGetRootElement(document.get())) : nullptr;
        // Without a document or a first element `dict` is null: that is complained about here, and
        // the loop below does not run.
        require(tagOf(dict) == "dict", "it is no property list");

        for (xmlNode* key = xmlFirstElementChild(dict); key;) {
            xmlNode* value = xmlNextElementSibling(key);
            require(tagOf(key) == "key" && value, "keys and values do not alternate");
            // A flag is an empty element whose tag is its value, so the tag is stored in place of
            // the content.
            const bool isFlag = tagOf(value) == "true" || tagOf(value) == "false";
            m_values[contentOf(key)] = isFlag ? std::string(tagOf(value)) : contentOf(value);
            // After a last key without a value this gives null and ends the loop.
            key = xmlNextElementSibling(value);
        }
    }

    bool has(const std::string& key) const { return m_values.contains(key); }

    std::string text(const std::string& key) {
        auto entry = m_values.extract(key);
        return entry ? entry.mapped() : "";
    }

    float number(const std::string& key, float fallback = 0) {
        if (!has(key)) return fallback;
        const std::string digits = text(key);
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be a number, so "12px" fails at the "p". `from_chars` also reads
        // "inf" and "nan"; the first is above the limit, and the second fails every comparison.
        const bool usable = error == std::errc() && *end == '\0' && std::abs(value) <= LargestNumber;
        require(usable, key + " is no usable number");
        return usable ? value : fallback;
    }

    ParticleRecipe::Spread spread(const std::string& key, float fallback = 0) {
        return {number(key, fallback), number(key + "Variance")};
    }

    Color color(const std::string& key, Color fallback) {
        // A missing key takes the fallback quietly, while an unreadable colour is a complaint.
        const std::optional<Color> value = has(key) ? parseColor(text(key)) : fallback;
        require(value.has_value(), key + " is no colour");
        return value.value_or(fallback);
    }

    void require(bool condition, const std::string& complaint) {
        if (!condition && m_complaint.empty()) m_complaint = complaint;
    }

    /// What is wrong with the file, once every known key has been taken; empty when nothing is.
    std::string complaint() const {
        // Leftover keys count only when nothing else was wrong, and the first in alphabetical
        // order is named.
        return m_complaint.empty() && !m_values.empty() ? "unknown key " + m_values.begin()->first : m_complaint;
    }

private:
    std::map<std::string, std::string> m_values;
    std::string m_complaint;
};

ParticleRecipe readRecipe(Properties& file) {
    ParticleRecipe recipe;
    recipe.picture = file.text("textureFileName");
    file.require(!recipe.picture.empty(), "textureFileName is missing");
    const float count = file.number("maxParticles");
    file.require(count >= 1 && count <= MostParticles, "maxParticles is not from 1 to 10000");
    // Reading goes on after a failed check, and converting a negative float to an unsigned type is
    // undefined, hence the lower bound.
    recipe.maxParticles = static_cast<std::size_t>(std::max(count, 0.f));
    recipe.lifespan = file.spread("lifespan");
    file.require(recipe.lifespan.mean > 0, "lifespan is not above 0");

    // A negative duration makes `ParticleSystem` emit without end.
    recipe.duration = file.number("duration", -1);
    // By default as many are born as die: 100 particles that live 2 seconds need 50 a second. A
    // lifespan of 0 has already failed the check above.
    recipe.emissionRate = file.number("emissionRate", count / recipe.lifespan.mean);
    recipe.x = file.spread("x");
    recipe.y = file.spread("y");
    recipe.angle = file.spread("angle", 90);
    recipe.speed = file.spread("speed");
    recipe.gravity = {file.number("gravityX"), file.number("gravityY")};
    recipe.drag = file.number("drag");
    file.require(recipe.emissionRate >= 0 && recipe.drag >= 0, "emissionRate or drag is below 0");

    recipe.startSize = file.spread("startSize", 16);
    // Left empty when the file names neither key, so that each particle keeps the size it started
    // with instead of rolling a second one. A variance alone spreads around the mean start size.
    if (file.has("endSize") || file.has("endSizeVariance")) {
        recipe.endSize = file.spread("endSize", recipe.startSize.mean);
    }
    recipe.rotation = file.spread("rotation");
    recipe.spin = file.spread("spin");
    recipe.startColor = file.color("startColor", Color::White);
    // The start colour has to be read first, as it is the fallback here.
    recipe.endColor = file.color("endColor", recipe.startColor);
    recipe.startOpacity = file.number("startOpacity", 1);
    recipe.endOpacity = file.number("endOpacity", 0);
    recipe.additive = file.text("additive") == "true";
    return recipe;
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& file) {
    const std::optional<std::string> xml = Files::read(file);
    if (!xml) {
        reportMissing("particle file", file);
        return std::nullopt;
    }
    Properties properties(*xml);
    const ParticleRecipe recipe = readRecipe(properties);
    if (properties.complaint().empty()) return recipe;
    reportDamaged(file, properties.complaint());
    return std::nullopt;
}

} // namespace engine
