# The WebAssembly build (preset web): the show and the machine with the headless host,
# run under node on the real file system, as build/web/sundotte-headless.js. It has no
# window, no giflib and no libpng: of the captures it takes the PNG ones, written stored
# (uncompressed), and it offers no option of the window or the recordings (its parts,
# host/web/linked_parts.cpp).
sundotte_library(sundotte_png host/png_stored)
target_link_libraries(sundotte_png PRIVATE sundotte_display)
target_include_directories(sundotte_png PRIVATE
  $<TARGET_PROPERTY:sundotte_capture,INTERFACE_INCLUDE_DIRECTORIES>)
sundotte_library(sundotte_web host/web)
target_link_libraries(sundotte_web PUBLIC sundotte_run PRIVATE sundotte_headless)
add_executable(sundotte-headless ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(sundotte-headless PRIVATE sundotte_web)

# In every web program a function called from one place stays a function of its own,
# where the optimizer would fold it into its caller: the browser compiles each function
# when it is first called, and the show's steps, folded into one function, were all
# compiled before the page's first picture.
add_link_options(-sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=0)

# Programs for node: the program's status is node's, and the module is compiled
# synchronously from its file (node 20's fetch takes no file paths).
set(NODE_PROGRAM -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                 -sWASM_ASYNC_COMPILATION=0)

# Node's own file system (NODERAWFS), so that the outputs are real files, pipes and devices;
# the program in a worker thread, so that node's main thread takes the signals.
set(NODE_STREAMS ${CMAKE_SOURCE_DIR}/src/host/web/node_streams.js)
set(NODE_WORKER ${CMAKE_SOURCE_DIR}/src/host/web/node_worker.js
                ${CMAKE_SOURCE_DIR}/src/host/web/node_worker_end.js)
target_link_options(sundotte-headless PRIVATE ${NODE_PROGRAM} -sNODERAWFS=1 --pre-js ${NODE_STREAMS}
                    --extern-pre-js ${CMAKE_SOURCE_DIR}/src/host/web/node_worker.js
                    --extern-post-js ${CMAKE_SOURCE_DIR}/src/host/web/node_worker_end.js)
set_property(TARGET sundotte-headless APPEND PROPERTY LINK_DEPENDS ${NODE_STREAMS} ${NODE_WORKER})
set_target_properties(sundotte-headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The scene timing of bench/web_bench.sh, with the functions' names kept for profiles.
add_executable(scene_timing ${CMAKE_SOURCE_DIR}/bench/web/scene_timing.cpp)
target_link_libraries(scene_timing PRIVATE sundotte_show sundotte_headless)
target_link_options(scene_timing PRIVATE ${NODE_PROGRAM} --profiling-funcs)
set_target_properties(scene_timing PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The web page: build/web/index.html, and the program sundotte.js (page.js first) with its
# sundotte.wasm, on the browser's host. The show's waits hand control to the browser
# through Asyncify.
sundotte_library(sundotte_browser host/browser)
target_link_libraries(sundotte_browser PUBLIC sundotte_terminal sundotte_keys sundotte_realtime
                                              sundotte_headless sundotte_show)
add_executable(sundotte-page ${CMAKE_SOURCE_DIR}/src/host/browser/page/page_main.cpp)
target_link_libraries(sundotte-page PRIVATE sundotte_show sundotte_browser)
set(PAGE_SOURCE ${CMAKE_SOURCE_DIR}/src/host/browser/page)
# sundotte.js begins with page.js, the page around the program: one script to fetch.
target_link_options(sundotte-page PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sASYNCIFY
                    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
                    "SHELL:--extern-pre-js ${PAGE_SOURCE}/compile_early.js"
                    "SHELL:--extern-pre-js ${PAGE_SOURCE}/page.js")
set_property(TARGET sundotte-page APPEND PROPERTY LINK_DEPENDS ${PAGE_SOURCE}/compile_early.js
                                                               ${PAGE_SOURCE}/page.js)
set_target_properties(sundotte-page PROPERTIES OUTPUT_NAME sundotte
                                               RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Where the page is published, for the link previews: Open Graph readers want the
# preview's address whole. Without it, the page names its preview relative to itself.
set(SUNDOTTE_SITE_URL "" CACHE STRING
    "The page's address on its site (https://.../), for the preview's address in its tags")
if(SUNDOTTE_SITE_URL STREQUAL "")
  set(PAGE_SITE "")
  set(PAGE_URL_TAG "")
elseif(SUNDOTTE_SITE_URL MATCHES "^https?://[^ \t\"'<>]+$")
  string(REGEX REPLACE "[^/]*$" "" PAGE_SITE "${SUNDOTTE_SITE_URL}")
  set(PAGE_URL_TAG "<meta property=\"og:url\" content=\"${SUNDOTTE_SITE_URL}\">")
else()
  message(FATAL_ERROR "SUNDOTTE_SITE_URL is \"${SUNDOTTE_SITE_URL}\", not an http or https "
                      "address without blanks, quotes or angle brackets")
endif()
# The page's help beneath its form is the program's own, written into the page when it is
# built (tools/page_help.cpp, built for the building machine as the icons' drawing is):
# the page has it before its program runs. The mark stays in the template for it.
set(PAGE_HELP "@PAGE_HELP@")
configure_file(${PAGE_SOURCE}/index.html ${CMAKE_BINARY_DIR}/index.html.in @ONLY)
set(PAGE_HELP_SOURCES ${CMAKE_SOURCE_DIR}/tools/page_help.cpp
                      ${CMAKE_SOURCE_DIR}/src/frame/help_screen.cpp
                      ${CMAKE_SOURCE_DIR}/src/frame/show_options.cpp
                      ${CMAKE_SOURCE_DIR}/src/host/terminal/cp437_to_utf8.cpp
                      ${CMAKE_SOURCE_DIR}/src/host/output/atomic_file.cpp
                      ${CMAKE_SOURCE_DIR}/src/host/output/output_target.cpp
                      ${CMAKE_SOURCE_DIR}/src/host/system/run_temporaries.cpp
                      ${CMAKE_SOURCE_DIR}/src/host/system/signals.cpp)
set(PAGE_HELP_GEN ${CMAKE_BINARY_DIR}/page_help)
add_custom_command(
  OUTPUT ${PAGE_HELP_GEN}
  COMMAND ${BUILD_MACHINE_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src ${PAGE_HELP_SOURCES}
          -o ${PAGE_HELP_GEN}
  DEPENDS ${PAGE_HELP_SOURCES} ${CMAKE_SOURCE_DIR}/src/frame/help_screen.hpp
          ${CMAKE_SOURCE_DIR}/src/frame/show_options.hpp
  COMMENT "Building the page's help writer for the building machine")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${PAGE_HELP_GEN} ${CMAKE_BINARY_DIR}/index.html.in ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${PAGE_HELP_GEN} ${CMAKE_BINARY_DIR}/index.html.in
  COMMENT "Writing the page with its help")

# The page's preview, from the scene by day as the program itself draws it.
find_program(NODE node REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/preview.png
  COMMAND ${NODE} $<TARGET_FILE:sundotte-headless> --headless --clock=12:00:00
          --dump-pages=page-preview /X/S1/D1
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/page_preview.mjs page-preview/page0.png
          ${CMAKE_BINARY_DIR}/preview.png
  DEPENDS sundotte-headless ${CMAKE_SOURCE_DIR}/tools/page_preview.mjs
          ${CMAKE_SOURCE_DIR}/tools/png.mjs
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the page's preview")

# The page's icon and touch icon are the package's, which the machine draws
# (tools/icon_gen.cpp): the drawing is built for the building machine, as the font
# converter is, with the display services and the arithmetic of the program's own build.
file(GLOB DISPLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/display/*.cpp)
set(ICON_GEN ${CMAKE_BINARY_DIR}/icon_gen)
add_custom_command(
  OUTPUT ${ICON_GEN}
  COMMAND ${BUILD_MACHINE_CXX} -std=c++20 -O1 -ffp-contract=off -fno-fast-math -fno-math-errno
          -I${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp ${DISPLAY_SOURCES}
          ${GENERATED_DIR}/font_data.cpp -lpng -o ${ICON_GEN}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/icon_gen.cpp ${DISPLAY_SOURCES} ${GENERATED_DIR}/font_data.cpp
  COMMENT "Building the icons' drawing for the building machine")
set(PAGE_ICONS ${CMAKE_BINARY_DIR}/sundotte-32.png ${CMAKE_BINARY_DIR}/sundotte-256.png)
add_custom_command(
  OUTPUT ${PAGE_ICONS}
  COMMAND ${ICON_GEN} icons
  COMMAND ${CMAKE_COMMAND} -E copy icons/sundotte-32.png icons/sundotte-256.png ${CMAKE_BINARY_DIR}
  DEPENDS ${ICON_GEN}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the page's icons")
set(PAGE_PICTURES ${CMAKE_BINARY_DIR}/preview.png ${PAGE_ICONS})
add_custom_target(page-files ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html ${PAGE_PICTURES})
add_dependencies(sundotte-page page-files)

# The test folders marked WEB (the machine's, which link no host, and the show code's,
# on the headless host): built with GoogleTest's sources (Debian's libgtest-dev and
# libgmock-dev) and run under node.
if(SUNDOTTE_TESTS)
  enable_testing()
  set(GTEST_SOURCE /usr/src/googletest)
  add_library(web_gtest STATIC ${GTEST_SOURCE}/googletest/src/gtest-all.cc
                               ${GTEST_SOURCE}/googlemock/src/gmock-all.cc
                               ${GTEST_SOURCE}/googlemock/src/gmock_main.cc)
  target_include_directories(web_gtest SYSTEM PUBLIC
                             ${GTEST_SOURCE}/googletest/include ${GTEST_SOURCE}/googlemock/include
                             PRIVATE ${GTEST_SOURCE}/googletest ${GTEST_SOURCE}/googlemock)
  target_compile_options(web_gtest PRIVATE -O1)  # the framework need not be fast, only quick to build
  sundotte_test_folders()
  # The help needs no window, which this program has not: /? prints it all the same.
  add_test(NAME web.help COMMAND node ${CMAKE_BINARY_DIR}/sundotte-headless.js /?)
  set_tests_properties(web.help PROPERTIES PASS_REGULAR_EXPRESSION "/\\?   --->Info sur Sundotte"
                                           FAIL_REGULAR_EXPRESSION "no window")
  # A closed standard output fails the run as natively: status 2, with its line.
  add_test(NAME web.closed_stdout COMMAND sh -c
           "node '${CMAKE_BINARY_DIR}/sundotte-headless.js' --help 2>&1 >&-")
  add_test(NAME web.closed_stdout_status COMMAND sh -c
           "node '${CMAKE_BINARY_DIR}/sundotte-headless.js' --help >&- 2>/dev/null; test $? -eq 2")
  set_tests_properties(web.closed_stdout PROPERTIES
    PASS_REGULAR_EXPRESSION "^sundotte: cannot write to standard output: Bad file descriptor")
  # Signals end the run as natively: its status, the outputs complete or absent.
  add_test(NAME web.signals COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/web/node_signals.sh
                                    ${CMAKE_BINARY_DIR}/sundotte-headless.js)
endif()
