# The tests' expected values (tests/support/expected_values.txt) as C++ constants:
# tintwell_expected_values_header(<folder>) writes <folder>/support/expected_values.h, one
# constant per name in testing_support::expected, a value of digits alone an int and any other a
# std::string_view, and makes CMake write it again whenever the file changes. The test support
# and the benchmarks' bare window (which links no test code) each add <folder> to their includes.
set(TINTWELL_EXPECTED_VALUES_FILE ${CMAKE_CURRENT_LIST_DIR}/../tests/support/expected_values.txt)

function(tintwell_expected_values_header folder)
    set(file ${TINTWELL_EXPECTED_VALUES_FILE})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^[^#]" ENCODING UTF-8)
    set(constants "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9]*)=(.*)$")
            message(FATAL_ERROR "${file}: not NAME=value: ${line}")
        endif()
        set(name ${CMAKE_MATCH_1})
        set(value "${CMAKE_MATCH_2}")
        if(value MATCHES "^[0-9]+$")
            string(APPEND constants "inline constexpr int ${name} = ${value};\n")
        else()
            string(APPEND constants
                "inline constexpr std::string_view ${name} = R\"value(${value})value\";\n")
        endif()
    endforeach()
    set(header ${folder}/support/expected_values.h)
    file(WRITE ${header}.new
        "// Made by the build from tests/support/expected_values.txt: edit that file, not this one.\n"
        "#pragma once\n\n#include <string_view>\n\nnamespace testing_support::expected {\n\n"
        "${constants}\n} // namespace testing_support::expected\n")
    configure_file(${header}.new ${header} COPYONLY)
endfunction()
