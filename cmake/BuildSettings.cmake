# The settings built into the game: the addresses (src/api/BuildSettings.h) and the encrypted store's cipher
# (src/tavlo/TVLEncData.h). Change one with -DZORUMA_API_URL=... and so on. A setting is compiled into
# src/api/BuildSettings.cpp, or into the source file given after its description.
function(build_setting name value description)
    set(${name} "${value}" CACHE STRING "${description}")
    set(source src/api/BuildSettings.cpp)
    if(ARGC GREATER 3)
        set(source ${ARGV3})
    endif()
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/${source} APPEND PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

build_setting(ZORUMA_API_URL "http://127.0.0.1:8780/api/" "Base address of the game server")
build_setting(ZORUMA_RESOURCE_URL "http://127.0.0.1:8780/res/" "Base address of the resource server")
build_setting(ZORUMA_BATTLE_URL "ws://127.0.0.1:8780/battle" "Address of the online battle server")
build_setting(ZORUMA_PUBLISHER_URL "https://publisher.example/" "The publisher's web site, on the credits page")
build_setting(ZORUMA_DEVELOPER_URL "https://developer.example/" "The developer's web site, on the credits page")
build_setting(ZORUMA_OPERATOR_PAGE_URL "https://publisher.example/apps" "The page that the operator screen recommends")
build_setting(ZORUMA_INQUIRY_ADDRESS "support@zoruma.example" "Mail address for the players' inquiries")

# The encrypted store's cipher. A store written with one pair cannot be read with another.
build_setting(ZORUMA_STORE_KEY "ZorumaBarrelKey1" "Key of the encrypted store, 16 characters" src/tavlo/TVLEncData.cpp)
build_setting(ZORUMA_STORE_IV "ZorumaBarrelIv01" "Initialisation vector of the encrypted store, 16 characters"
              src/tavlo/TVLEncData.cpp)
foreach(setting ZORUMA_STORE_KEY ZORUMA_STORE_IV)
    string(LENGTH "${${setting}}" length)
    if(NOT length EQUAL 16 OR "${${setting}}" MATCHES "[\"\\\\]")
        message(FATAL_ERROR "${setting} must be 16 characters long, with no quote or backslash")
    endif()
endforeach()
