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
# and the page around it is ours.
set_target_properties(Didoderuvod PROPERTIES SUFFIX .js)
# Only the functions that can be on the stack while a box waits keep their stack for later;
# instrumenting every function would double the page's size. A function missing from the list
# breaks the wait, which the end-to-end test's boxes show.
target_link_options(Didoderuvod PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=web -sINCOMING_MODULE_JS_API=[]
    "-sASYNCIFY_ONLY=@${PROJECT_SOURCE_DIR}/platform/web/AsyncifyOnly.json")

# Writes OUTPUT: the page SHELL with the target's script put in its place.
function(tueftelmond_web_page target output shell)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSHELL=${shell} -DSCRIPT=$<TARGET_FILE:${target}>
                -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/WebPage.cmake
        DEPENDS ${target} ${shell} ${PROJECT_SOURCE_DIR}/cmake/WebPage.cmake
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${output})
endfunction()
tueftelmond_web_page(Didoderuvod ${PROJECT_BINARY_DIR}/Didoderuvod.html
                     ${PROJECT_SOURCE_DIR}/platform/web/Page.html)

if(BUILD_TESTING)
    add_subdirectory(tests/web)
endif()
