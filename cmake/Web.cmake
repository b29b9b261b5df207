# The browser build: the same number logic and program on the web backend, as one HTML page
# that carries its script and WebAssembly inline and opens from disk or from any server.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(TUEFTELMOND_BACKEND web)
add_subdirectory(platform)
add_subdirectory(app)

add_executable(Didoderuvod Didoderuvod.cpp)
target_link_libraries(Didoderuvod PRIVATE app tueftelmond_warnings)
# Debian's emscripten cannot write the page itself at -O2 and above, so it writes the script
# and the module, and the page around them is ours.
set_target_properties(Didoderuvod PROPERTIES SUFFIX .js)
# Only the functions that can be on the stack while a box waits keep their stack for later;
# instrumenting every function would double the page's size. A function missing from the list
# breaks the wait, which the end-to-end test's boxes show.
target_link_options(Didoderuvod PRIVATE
    "-sASYNCIFY_ONLY=@${PROJECT_SOURCE_DIR}/platform/web/AsyncifyOnly.json")

# Writes OUTPUT: the page SHELL with the target's script and module inside.
find_program(NODE node REQUIRED)
function(tueftelmond_web_page target output shell)
    set(make_page ${PROJECT_SOURCE_DIR}/platform/web/MakePage.cjs)
    add_custom_command(OUTPUT ${output}
        COMMAND ${NODE} ${make_page} ${shell} $<TARGET_FILE:${target}>
                $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm ${output}
        DEPENDS ${target} ${shell} ${make_page}
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${output})
endfunction()
tueftelmond_web_page(Didoderuvod ${PROJECT_BINARY_DIR}/Didoderuvod.html
                     ${PROJECT_SOURCE_DIR}/platform/web/Page.html)

if(BUILD_TESTING)
    add_subdirectory(tests/web)
endif()
