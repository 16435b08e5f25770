# The parts that declare themselves where they live: a test folder in its own
# tests/<folder>/CMakeLists.txt, a fuzz target by a line of fuzz/CMakeLists.txt, a
# benchmark by a line of bench/CMakeLists.txt. Each says once what it links.

# The tests of the folder this is called from: one program of its *.cpp files, with the
# extra SOURCES given (paths under tests/), seeing the folders INCLUDES, linking LINKS.
# WEB: the WebAssembly build builds it too and runs it under node (only folders whose
# libraries that build has).
function(sundotte_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WEB" "" "LINKS;SOURCES;INCLUDES")
  if(EMSCRIPTEN AND NOT arg_WEB)
    return()
  endif()
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${dir})
  set(target test_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/tests/)
  add_executable(${target} ${sources} ${arg_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${arg_INCLUDES})
  target_link_libraries(${target} PRIVATE ${arg_LINKS})
  if(EMSCRIPTEN)
    target_link_libraries(${target} PRIVATE web_gtest)
    target_link_options(${target} PRIVATE ${NODE_PROGRAM} -sNODERAWFS=1)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME web.${target} COMMAND node ${CMAKE_BINARY_DIR}/tests/${target}.js)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE SUNDOTTE_BINARY="$<TARGET_FILE:sundotte>"
                               SUNDOTTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    add_dependencies(${target} sundotte)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "SUNDOTTE_BINARY=$<TARGET_FILE:sundotte>")
  endif()
endfunction()

# Every test folder: each tests/**/CMakeLists.txt.
function(sundotte_test_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/CMakeLists.txt)
  list(FILTER lists EXCLUDE REGEX "/node_modules/")
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A libFuzzer target, from fuzz/NAME.cpp, linking LINKS. The libraries carry the coverage
# and the sanitizers (fuzzer-no-link in the preset's flags), the target links the
# fuzzer. The build writes the names of its targets to fuzz_targets.txt, for tools/fuzz.
function(sundotte_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  add_executable(${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  file(APPEND ${CMAKE_BINARY_DIR}/fuzz_targets.txt "${name}\n")
endfunction()

# A Google Benchmark program, from bench/NAME.cpp, linking LINKS.
function(sundotte_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  add_executable(${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} benchmark::benchmark
                        benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
