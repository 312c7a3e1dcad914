# Includes are rooted at src/ or at the project root.
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# Sets `variable` to the sources under `folder`, leaving out a program's main.cpp.
function(quindle_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Declares the folder src/<name>, which may use the folders and libraries that follow its name.
# Linking quindle::<name> brings its objects and those of every folder below it.
function(quindle_folder name)
    quindle_sources(sources ${name})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})

    add_library(${name}-linked INTERFACE)
    target_link_libraries(${name}-linked INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
    add_library(quindle::${name} ALIAS ${name}-linked)
endfunction()

# Declares a static library of the sources under `folder`, linked to what follows.
function(quindle_static_library name folder)
    quindle_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
