/*
 * Gives libxml2's documents and strings clear owners.
 */
#include "tavlo/XmlDocument.h"

#include <libxml/parser.h>

namespace Tavlo::xml {

Document parse(std::string_view text) {
    if (text.empty()) return nullptr;
    // Parsing fetches nothing from the network and prints no errors or warnings; failure shows
    // only as null.
    return Document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

xmlNode* firstChildOfRoot(const Document& document) {
    return xmlFirstElementChild(xmlDocGetRootElement(document.get()));
}

// The copy must come before the free.
std::string take(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

} // namespace Tavlo::xml
