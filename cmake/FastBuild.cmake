# Compiler cache, fast linker and colour diagnostics: a cold build on two
# cores has to stay short, and a warm one close to nothing.
find_program(QH_CCACHE ccache)
if(QH_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QH_CCACHE})
endif()

find_program(QH_MOLD mold)
if(QH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -fdiagnostics-color=always)
