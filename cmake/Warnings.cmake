# One interface target carries the warning flags; every target of the project links it.
add_library(tintwell_warnings INTERFACE)
add_library(tintwell::warnings ALIAS tintwell_warnings)
target_compile_options(tintwell_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
    $<$<BOOL:${TINTWELL_WERROR}>:-Werror>)
