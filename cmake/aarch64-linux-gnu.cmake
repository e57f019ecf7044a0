# Cross-builds for 64-bit ARM (aarch64) with Debian's cross compiler
# (g++-aarch64-linux-gnu); the tree's programs and tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PAYTROVE_TRIPLET aarch64-linux-gnu)
set(PAYTROVE_DEBIAN_ARCHITECTURE arm64)
set(PAYTROVE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
