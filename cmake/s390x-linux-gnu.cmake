# Cross-builds for IBM Z (s390x), which is big-endian, with Debian's cross compiler
# (g++-s390x-linux-gnu); the tree's programs and tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(PAYTROVE_TRIPLET s390x-linux-gnu)
set(PAYTROVE_DEBIAN_ARCHITECTURE s390x)
set(PAYTROVE_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
