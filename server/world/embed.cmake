# Writes OUTPUT, the C++ file that holds every JSON file of this folder, so that the server needs none at run time.
file(GLOB paths ${CMAKE_CURRENT_LIST_DIR}/*.json)
set(code "#include \"server/world/Record.h\"\n\nserver::WorldFiles server::builtInWorldFiles() {\n    return {\n")
foreach(path IN LISTS paths)
    cmake_path(GET path STEM name)
    file(READ ${path} json)
    string(APPEND code "{\"${name}\", R\"json(${json})json\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${code}    };\n}\n")
