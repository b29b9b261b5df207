# Our own targets link this; Qt's and GoogleTest's headers come in as system headers and
# stay out of it.
add_library(tueftelmond_warnings INTERFACE)
target_compile_options(tueftelmond_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
    $<$<BOOL:${TUEFTELMOND_WERROR}>:-Werror>
)
