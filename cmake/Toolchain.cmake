# Compiler, linker and cache settings for every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_ENABLE_EXPORTS ON)  # Lets a fault name the functions that led to it.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# Designated initialisers leave fields out on purpose, and a batch's sources count as headers.
add_compile_options(-Wno-missing-field-initializers -Wno-subobject-linkage)
# g++ 12 raises these falsely inside std::string and std::vector.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object -Wno-nonnull)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_CXX17)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

option(COGKEEP_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(COGKEEP_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The inode cache hashes each file once, not once a unit: the precompiled header alone is some 75 MB.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
