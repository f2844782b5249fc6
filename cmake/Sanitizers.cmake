# With TINTWELL_SANITIZE, every target of the project is built and linked with AddressSanitizer
# and UndefinedBehaviorSanitizer, and any finding ends the program at once, so a test that
# touches freed memory, leaks or runs into undefined behaviour fails instead of printing a warning.
# Qt and the system libraries stay uninstrumented; their leaks are suppressed by the run-time
# options tools/test.sh sets, never here.
if(TINTWELL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
