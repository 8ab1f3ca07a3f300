# Sources are globbed per folder, so adding a file touches no shared list.
# The folder's main.cpp, if any, is left out: it belongs to the program.
function(lastlane_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^${dir}/main\\.cpp$")
  if(NOT sources)
    # A folder without sources yet still makes a library, so that its dependants link.
    set(sources ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${sources} "")
  endif()
  # Under the sanitizers each library is one shared object: fifty test programs that each carried the whole
  # instrumented game filled about 30 GB.
  if(LASTLANE_SANITIZE)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
endfunction()

# One test program for each folder under tests/ that holds tests; its label is the folder's name.
function(lastlane_tests dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  set(folders "")
  foreach(f ${all})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(d ${folders})
    file(GLOB sources CONFIGURE_DEPENDS ${d}/*_test.cpp)
    get_filename_component(label ${d} NAME)
    file(RELATIVE_PATH rel ${dir} ${d})
    string(REPLACE "/" "-" exe "test-${rel}")
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE lastlane_test_support GTest::gtest_main GTest::gmock)
    target_precompile_headers(${exe} REUSE_FROM test-pch)
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label} TIMEOUT 300)
  endforeach()
endfunction()
