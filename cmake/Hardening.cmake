# Every target is built as a careful distribution builds a program: Debian's default hardening
# (dpkg-buildflags: stack protector, checked libc calls, read-only relocations) and more on top:
# stack clash protection, control-flow protection and immediate binding, which resolves every
# symbol at start so that the whole relocation table is read-only before main runs. Executables
# stay position independent (the compiler's default here). bench/startup.sh measures what the
# set costs at start-up (docs/performance.md); TINTWELL_HARDEN=OFF builds without it.
option(TINTWELL_HARDEN "Build with stack, libc-call, relocation and control-flow hardening" ON)
if(NOT TINTWELL_HARDEN)
    return()
endif()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
# glibc's checked string and memory calls need the optimiser's view of object sizes: without
# optimisation (a Debug build) its headers only warn. The sanitizer build checks the same
# accesses itself, and more precisely, so it goes without.
if(NOT TINTWELL_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
# -fcf-protection puts the landing marks in the program's own code, and the linker records them
# (the IBT and SHSTK properties) only when every object linked carries them. Debian 12's C
# library is built without them, so its start-up files (Scrt1.o, crti.o, crtn.o) carry none, and
# the linker is told to mark the program all the same. A loader turns the protection on only when
# the program and every library it loads are marked, which none of Debian 12's libraries is; built
# where the C library carries the marks, the linker would record them by itself. The mark says
# more than the start-up files' own code does (their _init has no landing instruction): be ready
# to drop -z ibt and -z shstk where a loader enables the protection for marked programs.
add_link_options(LINKER:-z,relro LINKER:-z,now LINKER:-z,ibt LINKER:-z,shstk)
