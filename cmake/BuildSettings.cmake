# The compiler settings of every Paytrove tree: the program with its tests, the core's fuzz
# targets, the picture generator, and the Windows programs cross-built with MinGW-w64.
# Included right after project(), so that they reach every target of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The core's arithmetic must round as the standard says, so no fast-math whatever a
# toolchain or a packager's flags ask for.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -fno-fast-math)

# What a tree builds. The presets (CMakePresets.json) set these; the platform comes from the
# toolchain: the Qt front end on Linux, the Win32 one with MinGW-w64.
option(PAYTROVE_PROGRAM
    "Build the program, its package, its benchmarks and its windows' tests; OFF leaves the core with its tests"
    ON)
option(PAYTROVE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PAYTROVE_FUZZ
    "Build the core's libFuzzer targets (with clang), whose runs are the tree's tests, and nothing else"
    OFF)

# The tests of the folders; a fuzzing tree's tests are its fuzz targets' runs.
if(BUILD_TESTING AND NOT PAYTROVE_FUZZ)
    set(PAYTROVE_TESTS ON)
else()
    set(PAYTROVE_TESTS OFF)
endif()
# The Qt front end (Linux): the window program, or the tests that drive its layer alone. A tree
# without it (another processor's, say) builds the command line alone. Windows has its own.
include(CMakeDependentOption)
cmake_dependent_option(PAYTROVE_QT "Build the Qt front end and the window program on it" ON
    "NOT WIN32;PAYTROVE_PROGRAM OR PAYTROVE_TESTS" OFF)

if(PAYTROVE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The coverage hooks that guide libFuzzer, for the core's own libraries alone (text/ and calc/
# give them to theirs): the branches of the checks would only slow it down and swell the corpus.
if(PAYTROVE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "libFuzzer needs clang: configure with cmake --preset fuzz")
    endif()
    set(PAYTROVE_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
else()
    set(PAYTROVE_FUZZ_COVERAGE)
endif()
