# The WebAssembly build (preset web): the show and the machine with the headless host,
# run under node on the real file system, as build/web/sundotte-headless.js. It has no
# window, no giflib and no libpng: its PNG files are written stored, uncompressed.
set(WEB_HOST_SOURCES
    atomic_file.cpp
    atomic_file_set.cpp
    captures.cpp
    cp437_to_utf8.cpp
    headless_host.cpp
    host_command_line.cpp
    host_option_table.cpp
    page_dump_sink.cpp
    printable.cpp
    run.cpp
    screenshot_sink.cpp
    signals.cpp
    stored_png.cpp
    terminal_output.cpp
    time_of_day.cpp
    trace_writer.cpp
    web/is_terminal.cpp
    web/png_writer_stored.cpp)
list(TRANSFORM WEB_HOST_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/host/)

add_executable(sundotte-headless ${CMAKE_SOURCE_DIR}/src/main.cpp ${WEB_HOST_SOURCES})
target_link_libraries(sundotte-headless PRIVATE sundotte_show)
target_compile_definitions(sundotte-headless PRIVATE SUNDOTTE_VERSION="${PROJECT_VERSION}"
                                                     SUNDOTTE_WINDOW=0 SUNDOTTE_GIF=0)
# Node's own file system (NODERAWFS), so that the outputs are real files, pipes and
# devices; the program's status is node's. The module is compiled synchronously from the
# file: node 20's fetch takes no file paths.
set(NODE_STREAMS ${CMAKE_SOURCE_DIR}/src/host/web/node_streams.js)
target_link_options(sundotte-headless PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
                    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0
                    --pre-js ${NODE_STREAMS})
set_property(TARGET sundotte-headless APPEND PROPERTY LINK_DEPENDS ${NODE_STREAMS})
set_target_properties(sundotte-headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
