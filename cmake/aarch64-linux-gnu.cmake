# Toolchain for aarch64 Linux with Debian's cross compiler (g++-aarch64-linux-gnu);
# the test programs run under qemu-user with the cross C library as their root.
#
#   cmake -S . -B build-aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(tubora_cross_sysroot /usr/aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries and headers come from the cross sysroot only, never from the host;
# programs (ninja, node, the emulator) from the host.
set(CMAKE_FIND_ROOT_PATH ${tubora_cross_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest, and gtest_discover_tests when it lists a suite's tests, run every program
# through this; -L makes qemu load the dynamic linker and libraries of the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${tubora_cross_sysroot})
