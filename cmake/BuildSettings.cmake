# The compiler settings of every Paytrove tree: the program with its tests, the core's fuzz
# targets, the picture generator, and the Windows programs cross-built with MinGW-w64.
# Included right after project(), so that they reach every target of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The core's arithmetic must round as the standard says, so no fast-math whatever a
# toolchain or a packager's flags ask for.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -fno-fast-math)

option(PAYTROVE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PAYTROVE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
