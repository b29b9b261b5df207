# Each layer's headers are included as "layer/Header.hpp" through a folder of the build tree
# that holds that one layer, so a target sees the headers of the layers it links and no
# others. A toolkit's headers reach only the targets that link the toolkit themselves.
function(tueftelmond_layer_headers target)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Turns files into byte arrays the program carries: for each file a
# `const std::span<const unsigned char> SYMBOL` in namespace tueftelmond, declared by the
# caller. Arguments: target, then pairs of symbol and file.
function(tueftelmond_embed_files target)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
    set(content "#include <span>\n\nnamespace tueftelmond {\n")
    set(arguments ${ARGN})
    while(arguments)
        list(POP_FRONT arguments symbol file)
        file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${file} hex HEX)
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(APPEND content
            "namespace {\nconst unsigned char ${symbol}Bytes[] = {${bytes}};\n}\n"
            "extern const std::span<const unsigned char> ${symbol}(${symbol}Bytes);\n")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endwhile()
    string(APPEND content "}  // namespace tueftelmond\n")
    file(CONFIGURE OUTPUT ${source} CONTENT "${content}" @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
