# scripts/packages.txt names the Debian package of each of these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(cjson REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Declares an interface target for a library that is only headers.
function(quindle_find_headers name header)
    find_path(${name}_INCLUDE_DIR ${header} ${ARGN} REQUIRED)
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} INTERFACE ${${name}_INCLUDE_DIR})
endfunction()

quindle_find_headers(rapidjson rapidjson/document.h)
target_compile_definitions(rapidjson INTERFACE RAPIDJSON_HAS_STDSTRING=1)

quindle_find_headers(asio asio.hpp)

# FindJNI insists on the AWT libraries, which a headless JDK lacks.
quindle_find_headers(jni jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include)
target_include_directories(jni INTERFACE ${jni_INCLUDE_DIR}/linux)
