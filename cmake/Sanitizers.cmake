# Test builds run under AddressSanitizer and UndefinedBehaviorSanitizer;
# undefined behaviour stops the test instead of only printing a line. Debug
# information is kept to line tables (-g1): reports still name file and line,
# and the build takes about a third less time than with full variable info.
if(QH_SANITIZE)
  set(QH_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${QH_SAN_FLAGS} -O1 -g1)
  add_link_options(${QH_SAN_FLAGS})
endif()

# Test files are mostly GoogleTest macros: optimizing and checking them for
# undefined behaviour costs about a third of the whole cold build, while the tests
# spend their time in the code under test, which keeps the flags above. Test
# code is built unoptimized under AddressSanitizer alone (tests/CMakeLists.txt).
if(QH_SANITIZE)
  set(QH_TEST_CODE_FLAGS -O0 -fno-sanitize=undefined)
endif()
