# System libraries from Debian packages (scripts/install-deps installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

# Debian ships tolua++ for Lua 5.1 as a static library only; LuaJIT provides the 5.1 API it needs.
find_library(TOLUAPP_LIBRARY NAMES tolua++5.1 tolua++ REQUIRED)
add_library(toluapp STATIC IMPORTED GLOBAL)
set_target_properties(toluapp PROPERTIES IMPORTED_LOCATION ${TOLUAPP_LIBRARY})
target_link_libraries(toluapp INTERFACE PkgConfig::LUAJIT)

find_package(JNI REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)

# The pixel back end: OpenGL ES 2 through EGL (Mesa's software rasteriser without a GPU) and SDL2 for the window.
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
