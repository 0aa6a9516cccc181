# The addresses built into the game (src/api/BuildSettings.h). Change one with -DZORUMA_API_URL=... and so on.
function(build_setting name value description)
    set(${name} "${value}" CACHE STRING "${description}")
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/api/BuildSettings.cpp APPEND
                 PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

build_setting(ZORUMA_API_URL "http://127.0.0.1:8780/api/" "Base address of the game server")
build_setting(ZORUMA_RESOURCE_URL "http://127.0.0.1:8780/res/" "Base address of the resource server")
build_setting(ZORUMA_BATTLE_URL "ws://127.0.0.1:8780/battle" "Address of the online battle server")
build_setting(ZORUMA_PUBLISHER_URL "https://publisher.example/" "The publisher's web site, on the credits page")
build_setting(ZORUMA_DEVELOPER_URL "https://developer.example/" "The developer's web site, on the credits page")
build_setting(ZORUMA_OPERATOR_PAGE_URL "https://publisher.example/apps" "The page that the operator screen recommends")
build_setting(ZORUMA_INQUIRY_ADDRESS "support@zoruma.example" "Mail address for the players' inquiries")
