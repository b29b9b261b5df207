# The browser build's page: the program's script and module inside one HTML page that opens
# from disk or from any server.

# Debian's emscripten cannot write the page itself at -O2 and above, so it writes the script
# and the module, and the page around them is ours.
set_target_properties(Didoderuvod PROPERTIES SUFFIX .js)
# Only the functions that can be on the stack while a box waits, or while main waits for the
# page to close, keep their stack for later; instrumenting every function would double the
# page's size. A function missing from the list breaks the wait, which the end-to-end test's
# boxes show, and main, which every page test shows.
target_link_options(Didoderuvod PRIVATE
    "-sASYNCIFY_ONLY=@${PROJECT_SOURCE_DIR}/platform/web/AsyncifyOnly.json")
# Files the link reads besides its objects.
set_target_properties(Didoderuvod PROPERTIES LINK_DEPENDS
    "${PROJECT_SOURCE_DIR}/platform/web/AsyncifyOnly.json;${PROJECT_SOURCE_DIR}/platform/web/Page.js")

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
