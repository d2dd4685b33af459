# Compiler and linker settings for everything that the project builds.

option(TESSARY_WERROR "Treat warnings as errors" OFF)
option(TESSARY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TESSARY_FUZZ "Instrument everything for libFuzzer and build the fuzzer (Clang only)" OFF)
option(TESSARY_NO_UNDEFINED "Refuse to link a shared library that has undefined symbols" ON)

set(CMAKE_C_STANDARD 99)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The build tree has the shape of an installation, so bundles are found the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>
                    -Wno-missing-field-initializers # fires on designated initialisers
                    -ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Unique symbols would keep a host from unloading the library.
  add_compile_options(-Wno-restrict $<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()
if(TESSARY_WERROR)
  add_compile_options(-Werror)
endif()

if(TESSARY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(TESSARY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
elseif(TESSARY_FUZZ)
  message(FATAL_ERROR "TESSARY_FUZZ needs TESSARY_SANITIZE")
elseif(TESSARY_NO_UNDEFINED)
  # Not with the sanitizers, whose runtime comes from the executable.
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

add_link_options(LINKER:--as-needed)
# mold links fastest. An optimised build packs its relative relocations into a bitmap instead, so
# that the loader reads a few kilobytes of them and not hundreds; this needs the system's linker,
# since mold 1 leaves out the version that tells the loader of them.
include(CheckLinkerFlag)
find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" TESSARY_HAS_PACKED_RELOCATIONS)
endif()
if(TESSARY_HAS_PACKED_RELOCATIONS)
  add_link_options(LINKER:-z,pack-relative-relocs)
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
               CCACHE_DEPEND=1 CCACHE_INODECACHE=1)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Relative paths let several checkouts share the cache. Clang's precompiled headers remember
    # the checkout that made them, so its results stay apart.
    list(APPEND launcher CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                         CCACHE_PCH_EXTSUM=1)
  else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} ${CCACHE})
endif()
