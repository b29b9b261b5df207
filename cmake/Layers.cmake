# Each layer's headers are included as "layer/Header.hpp" through an include folder of the build
# tree that holds that one layer, so a target sees the headers of the layers it links and no
# others, and a toolkit's headers reach only the targets that link the toolkit themselves. The
# folder holds one forwarding header per header of the layer (as Qt's own build makes its
# include folders), each including the real one by its full path: compilers and editors name
# the header in the source tree, and nothing needs symbolic links.
function(tueftelmond_layer_headers target)
    get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    # Build trees of before held a symbolic link to the source folder here: writing through
    # it would overwrite the sources.
    if(IS_SYMLINK ${root}/${layer})
        file(REMOVE ${root}/${layer})
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
    # A header that has gone takes its forwarder along; the others are rewritten only when
    # they change, so a new configuration recompiles nothing.
    file(GLOB_RECURSE forwarders RELATIVE ${root}/${layer} ${root}/${layer}/*.hpp)
    list(REMOVE_ITEM forwarders ${headers})
    list(TRANSFORM forwarders PREPEND ${root}/${layer}/)
    if(forwarders)
        file(REMOVE ${forwarders})
    endif()
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${root}/${layer}/${header}
             CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
    endforeach()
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
