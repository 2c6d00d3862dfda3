# Compiler cache, fast linker and colour diagnostics: a cold build on two
# cores has to stay short, and a warm one close to nothing.
find_program(QH_CCACHE ccache)
if(QH_CCACHE)
  # The cache settings go with every compile, so a plain `cmake --build`
  # hits the same entries as run.sh and test.sh: paths under the source
  # folder are hashed relative to it (a clone in another folder reuses what
  # an earlier build compiled), and the precompiled headers and time macros
  # do not defeat the cache.
  find_program(QH_ENV env)
  if(QH_ENV)
    set(QH_LAUNCH_ENV ${QH_ENV})
  else()
    set(QH_LAUNCH_ENV ${CMAKE_COMMAND} -E env)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QH_LAUNCH_ENV}
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_NOHASHDIR=1
      ${QH_CCACHE})
endif()

find_program(QH_MOLD mold)
if(QH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -fdiagnostics-color=always)
if(QH_WERROR)
  add_compile_options(-Werror)
endif()
