# Cross-builds for 32-bit ARM with hardware floating point (armhf), which has no 128-bit
# integer, with Debian's cross compiler (g++-arm-linux-gnueabihf); the tree's programs and
# tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(PAYTROVE_TRIPLET arm-linux-gnueabihf)
set(PAYTROVE_DEBIAN_ARCHITECTURE armhf)
set(PAYTROVE_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
