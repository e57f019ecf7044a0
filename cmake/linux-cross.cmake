# What the toolchains for Linux on other processors share: Debian's cross compiler for the
# toolchain's triplet, its own C library, and the other processor's Debian packages that
# cmake/QemuTests.cmake unpacks into the tree (the sysroot), searched for libraries and CMake
# packages before the host's. The toolchain file sets the triplet, the processor, Debian's
# name for it and qemu-user's program for it.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${PAYTROVE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PAYTROVE_TRIPLET}-g++)

set(PAYTROVE_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
set(CMAKE_FIND_ROOT_PATH /usr/${PAYTROVE_TRIPLET} ${PAYTROVE_SYSROOT})
set(CMAKE_LIBRARY_ARCHITECTURE ${PAYTROVE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
