# The program as users build it, whatever this build is: a Debug or sanitizer build's program
# would show its compiler's settings, not the program's work (start-up instructions) nor its
# hardening (checked libc calls need the optimiser). So the start-up guard counts, and the
# packaging test packs, a Release build of its own, made from this same source tree in the folder
# below: the program, its documents, and the bare windows with the map watcher that tells when a
# window is up. Its flags are Release's alone, with -g (CMAKE_CXX_FLAGS), which changes no
# instruction and lets the packaging test read each compile unit's options; every option is at
# its default. Only the compiler, its launcher (the compiler cache), where Qt is found and
# warnings-as-errors come from this build. A build of this folder brings it up to date, and so
# does the fixture release_copy before a test that uses it, so a build of a few targets alone
# never leaves it missing or out of date.
set(release_copy ${CMAKE_CURRENT_BINARY_DIR}/release-copy)
set(release_copy_targets tintwell tintwell_docs bench_bare_qt_window bench_bare_xlib_window
    bench_map_watch)
if(CMAKE_GENERATOR MATCHES "Makefiles")
    # $(MAKE) takes its jobs from the outer make's -j instead of building on one core.
    set(release_copy_build "$(MAKE)" ${release_copy_targets})
else()
    set(release_copy_build ${CMAKE_COMMAND} --build . --target ${release_copy_targets})
endif()
string(REPLACE ";" "|" release_copy_launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
string(REPLACE ";" "|" release_copy_prefix_path "${CMAKE_PREFIX_PATH}")
include(ExternalProject)
ExternalProject_Add(release_copy
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${release_copy}
    PREFIX ${CMAKE_CURRENT_BINARY_DIR}/release-copy-steps
    LIST_SEPARATOR |
    CMAKE_CACHE_ARGS
        -DCMAKE_BUILD_TYPE:STRING=Release
        -DCMAKE_CXX_FLAGS:STRING=-g
        -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
        -DCMAKE_CXX_COMPILER_LAUNCHER:STRING=${release_copy_launcher}
        -DCMAKE_PREFIX_PATH:STRING=${release_copy_prefix_path}
        -DQt6_DIR:PATH=${Qt6_DIR}
        -DTINTWELL_WERROR:BOOL=${TINTWELL_WERROR}
        -DTINTWELL_BUILD_TESTS:BOOL=OFF
        -DTINTWELL_BUILD_BENCH:BOOL=ON
    BUILD_COMMAND ${release_copy_build}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${release_copy}/src/ui/tintwell ${release_copy}/bench/bare_qt_window
        ${release_copy}/bench/bare_xlib_window ${release_copy}/bench/map_watch
    INSTALL_COMMAND "")

add_test(NAME release_copy.build
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target release_copy)
set_tests_properties(release_copy.build PROPERTIES
    FIXTURES_SETUP release_copy TIMEOUT 600 LABELS "performance;packaging")
