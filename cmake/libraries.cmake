find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 raqm fontconfig openal stb)

# What only the engine's own .cpp files may see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::PACKAGED nlohmann_json::nlohmann_json Threads::Threads)
foreach(name Recast Detour DetourCrowd DetourTileCache)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE "${${name}_LIBRARY}")
endforeach()

# What only the league host's own .cpp files may see.
find_package(SQLite3 REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(OpenSSL REQUIRED)
add_library(host_libraries INTERFACE)
target_link_libraries(host_libraries INTERFACE SQLite::SQLite3 PostgreSQL::PostgreSQL OpenSSL::Crypto
                                               nlohmann_json::nlohmann_json Threads::Threads)
