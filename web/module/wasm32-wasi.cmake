# Debian's own WebAssembly toolchain: the release's clang (14 on Debian 12, 19
# on Debian 13) for wasm32-wasi, lld, wasi-libc and libc++ for that target.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The compiler links with lld (wasm-ld) and finds wasi-libc by itself.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
