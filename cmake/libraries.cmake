# Third-party libraries, grouped by the layer that wraps them. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(cordon_options INTERFACE fmt::fmt Threads::Threads)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 epoxy bullet openal freetype2 stb libutf8proc)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE DetourCrowd Detour Recast)

pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
add_library(net_libraries INTERFACE)
target_link_libraries(net_libraries INTERFACE PkgConfig::ENET)

pkg_check_modules(FRAMEWORK REQUIRED IMPORTED_TARGET libcrypto sqlite3 libcurl libutf8proc)
add_library(framework_libraries INTERFACE)
target_link_libraries(framework_libraries INTERFACE PkgConfig::FRAMEWORK)

pkg_check_modules(MODEL REQUIRED IMPORTED_TARGET libcrypto libutf8proc)
add_library(model_libraries INTERFACE)
target_link_libraries(model_libraries INTERFACE PkgConfig::MODEL)
