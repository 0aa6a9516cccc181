/*
 * Turns an HTML page into a flat list of blocks in reading order. libxml2 builds a tree from the
 * text, and a collector walks it depth first, gathering characters until a block element begins or
 * ends, when they become a block. Inline elements and line breaks leave the run open. Kind and
 * link sit in a context that a block element restores on its way out.
 */
#include "engine/widget/WebPage.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace engine {

namespace {

using Kind = WebBlock::Kind;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool isUnseen(std::string_view tag) {
    return isOneOf(tag, {"head", "script", "style", "template", "svg", "select"});
}

// A tag missing here and not otherwise handled counts as a block, so its text is cut off from the
// text around it.
bool isInline(std::string_view tag) {
    return isOneOf(tag, {"b", "i", "u", "s", "em", "strong", "span", "small", "big", "font", "code", "sub", "sup",
                         "abbr", "cite", "mark", "time", "label"});
}

// A missing attribute gives the same empty text as an empty one. libxml2 hands out a copy, which
// must go back through `xmlFree`.
std::string attribute(const xmlNode& element, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(&element, BAD_CAST name), xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

class BlockCollector {
public:
    std::vector<WebBlock> collect(const xmlNode& root) {
        visitElement(root);
        return std::move(m_blocks);
    }

private:
    void visitChildren(const xmlNode& parent) {
        for (const xmlNode* child = parent.children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) visitElement(*child);
            if (child->type == XML_TEXT_NODE) appendText(reinterpret_cast<const char*>(child->content));
        }
    }

    void visitElement(const xmlNode& element) {
        const std::string_view tag = reinterpret_cast<const char*>(element.name);
        if (isUnseen(tag)) return;
        if (isInline(tag)) return visitChildren(element);
        if (tag == "br") return breakLine();

        // The text gathered so far belongs to the surrounding element, so it must be ended before
        // the context changes.
        endText();
        const Context outer = m_context;
        if (tag == "h1") m_context.kind = Kind::Title;
        if (isOneOf(tag, {"h2", "h3", "h4", "h5", "h6"})) m_context.kind = Kind::Heading;
        // A link is not inline: "see <a>here</a>" gives two blocks, and only the second carries
        // the link. Inside a heading it keeps the heading's kind.
        if (tag == "a") m_context.link = attribute(element, "href");
        if (tag == "li") m_bulletDue = true;
        if (tag == "hr") m_blocks.push_back({Kind::Rule});
        if (tag == "img") addPicture(element);
        visitChildren(element);
        endText();
        // An item without text must not leave its bullet to whatever follows the list.
        if (tag == "li") m_bulletDue = false;
        m_context = outer;
    }

    void addPicture(const xmlNode& image) {
        const std::string width = attribute(image, "width");
        // `strtol` stops at the first character that is no digit, so "120px" gives 120 and a
        // missing width 0. A percentage says nothing in points.
        const float points = width.ends_with('%') ? 0 : static_cast<float>(std::strtol(width.c_str(), nullptr, 10));
        m_blocks.push_back({Kind::Picture, attribute(image, "alt"), m_context.link, attribute(image, "src"), points});
    }

    /// Runs of white space count as one space, and none begins a line.
    void appendText(std::string_view text) {
        for (const char character : text) {
            const bool space = std::string_view(" \t\r\n\f").find(character) != std::string_view::npos;
            if (!space) {
                m_text += character;
            } else if (!m_text.empty() && !m_text.ends_with(' ') && !m_text.ends_with('\n')) {
                m_text += ' ';
            }
        }
    }

    void breakLine() {
        if (m_text.ends_with(' ')) m_text.pop_back();
        if (!m_text.empty()) m_text += '\n';
    }

    void endText() {
        // For a text of nothing but blanks the search returns `npos`, and adding 1 wraps it to 0,
        // which erases everything.
        m_text.erase(m_text.find_last_not_of(" \n") + 1);
        if (m_text.empty()) return;
        const std::string bullet = std::exchange(m_bulletDue, false) ? "• " : "";
        m_blocks.push_back({m_context.kind, bullet + std::exchange(m_text, {}), m_context.link});
    }

    struct Context {
        Kind kind = Kind::Text;
        std::string link;
    };

    std::vector<WebBlock> m_blocks;
    Context m_context;
    std::string m_text;
    bool m_bulletDue = false;
};

} // namespace

std::vector<WebBlock> parseWebPage(std::string_view html) {
    // Left alone, the parser takes a page that declares no encoding for Latin-1.
    const std::string text(html);
    // Bytes that are valid UTF-8 are read as such even if the page declares otherwise; for others
    // the choice is left to the parser.
    const char* encoding = xmlCheckUTF8(BAD_CAST text.c_str()) ? "UTF-8" : nullptr;
    constexpr int Options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, encoding, Options), xmlFreeDoc);

    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    return root ? BlockCollector().collect(*root) : std::vector<WebBlock>{};
}

} // namespace engine
