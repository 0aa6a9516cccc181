/*
 * Builds picojson values from texts, fields and rows, and joins two sets of fields.
 */
#include "server/Json.h"

#include "server/Utf8.h"

namespace server {

Json::Json(std::string_view text) : m_value(validUtf8(text)) {}

Json::Json(const Fields& fields) : m_value(picojson::object{}) {
    for (const auto& [key, field] : fields) m_value.get<picojson::object>().emplace(key, field.m_value);
}

Json::Json(const Rows& rows) : m_value(picojson::array{}) {
    for (const Fields& row : rows) m_value.get<picojson::array>().push_back(Json(row).m_value);
}

Fields operator+(Fields first, Fields second) {
    // `merge` takes over only keys that `first` lacks.
    first.merge(second);
    return first;
}

} // namespace server
