set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Options are passed as designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_options(-Wnon-virtual-dtor -Woverloaded-virtual -fno-semantic-interposition)

# Every device must compute the same race from the same seed, so no fused multiply-adds.
add_compile_options(-ffp-contract=off)

# GCC 12 reports overlaps that cannot happen in "text" + std::string (GCC bug 105329).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# The iterators of rapidjson 1.1 were written before C++20 learned to reverse comparisons.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-ambiguous-reversed-operator>)

if(QUINDLE_SANITIZERS)
    add_compile_options(-fsanitize=${QUINDLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignorelist.txt>)
    # Asio uses fences, of which GCC warns that its thread sanitizer cannot see them.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUINDLE_SANITIZERS})
endif()

if(QUINDLE_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
