# 64-bit Windows: the same sources, for running the tests with wine64 on a
# machine whose kernel cannot run 32-bit Linux programs, and so no 32-bit Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
