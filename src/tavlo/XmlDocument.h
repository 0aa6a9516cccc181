#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <libxml/tree.h>

/// What the string files and the encrypted store share of libxml2: owned documents, and texts as `std::string`.
namespace Tavlo::xml {

struct DocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

/// Null when the text is not well-formed.
Document parse(std::string_view text);

/// Null for no document and for an empty root.
xmlNode* firstChildOfRoot(const Document& document);

/// Copies and frees a text that libxml2 has allocated; null is the empty text.
std::string take(xmlChar* text);

inline const xmlChar* chars(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

} // namespace Tavlo::xml
