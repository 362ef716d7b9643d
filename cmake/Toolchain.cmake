# Compiler settings shared by every target: warnings, sanitizers, linker and cache.
find_program(ORL_CCACHE ccache)
if(ORL_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ORL_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ORL_CCACHE})
endif()

find_program(ORL_MOLD mold)
if(ORL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(orl_warnings INTERFACE)
target_compile_options(orl_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(ORL_WERROR)
  target_compile_options(orl_warnings INTERFACE -Werror)
endif()

if(ORL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ORL_FUZZ)
  # Coverage for libFuzzer everywhere; the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
