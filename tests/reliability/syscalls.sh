#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the program touches outside its window, read from strace: one session (start, drag,
# copy, close) with an empty HOME and runtime folder. It must open no file for writing and
# change nothing on disk, create no socket but its X connection (and a D-Bus one where a session
# bus is configured, for the accessibility bridge), read no file of its own (no configuration,
# no data: the artwork is compiled in), and while copying write to nothing but the X connection,
# which is where the X clipboard lives.
# Usage: syscalls.sh <tintwell binary> <close_window helper>
set -euo pipefail
app=$(readlink -f "$1")
SESSION_CLOSE_WINDOW=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/reliability/scripted_session.sh"
strace -f -o /dev/null true 2>/dev/null || skip "strace cannot trace here"
session_require "$app" strace
# The program's own folders, apart from the scratch folder's runtime/ that Xvfb's clients share.
work=$WORK/program
mkdir -m 700 "$work" "$work/home" "$work/runtime"

# -ff: one file per process or thread, so no call is split across lines.
session_start "$work/output" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
    HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" strace -ff -ttt -yy -s 120 -o "$work/trace" "$app"
session_drag_red
copy_start=$EPOCHREALTIME
copied=$(session_copy_rgb "$SESSION_RED_MOVED")
copy_end=$EPOCHREALTIME
session_close
echo "session: dragged red, copied '$copied', closed with status 0"

for file in "$work"/trace.*; do
    sed "s/^/${file##*.} /" "$file"
done | sort -k2,2n >"$work/calls"
echo "$(wc -l <"$work/calls") system calls in $(find "$work" -name 'trace.*' | wc -l) threads and processes"

# Prints one line per finding; "FAIL" lines make the test fail, "note" lines explain.
awk -v app="$app" -v appdir="$(dirname "$app")" -v root="$root" -v output="$work/output" \
    -v copy_start="$copy_start" -v copy_end="$copy_end" '
function fail(what) { failures++; print "FAIL: " what ": " substr($0, 1, 240) }
function note(what) { if (!(what in noted)) { noted[what] = 1; print "note: " what } }
# The quoted path of a call, or "".
function path_of(line,    m) { return match(line, /"[^"]*"/) ? substr(line, RSTART + 1, RLENGTH - 2) : "" }
# What the call returned, decoration included: "3</usr/lib/x.so>" or "-1 ENOENT (...)".
function result_of(line) { return match(line, / = [^ ].*$/) ? substr(line, RSTART + 3) : "" }
# The decoration of the first argument: "3<UNIX-STREAM:[123->456]>" gives "UNIX-STREAM:[123->456]".
function fd_of(line,    m) {
    if (!match(line, /\([0-9]+</)) return ""
    m = substr(line, RSTART + RLENGTH)
    return substr(m, 1, index(m, ">") - 1)
}
function own_name(p,    base) {
    # Resolving its own path, Qt reads the links of each folder above the executable.
    if (p == app || index(app, p "/") == 1) return 0
    # Qt looks for qt.conf and plugin folders beside the executable: its own configuration.
    if (index(p, appdir "/") == 1) {
        base = substr(p, length(appdir) + 2)
        if (base == "qt.conf" || base == "qt6.conf" || base !~ /[\/.]/) return 0
    }
    return tolower(p) ~ /tintwell|quorvell/ || index(p, root "/") == 1
}
BEGIN {
    pathcalls = "^(open|openat|openat2|creat|stat|lstat|newfstatat|statx|access|faccessat|faccessat2|readlink|readlinkat|execve|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|truncate|chmod|fchmodat|chdir|inotify_add_watch)$"
}
{
    pid = $1; time = $2; call = $3; sub(/\(.*/, "", call)
    r = result_of($0)
    p = call ~ pathcalls ? path_of($0) : ""
    if (p != "" && own_name(p) && call != "execve") fail("looks for a file of its own")

    if (call ~ /^(open|openat|openat2|creat)$/) {
        writing = call == "creat" || $0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/
        if (writing) {
            if (r ~ /<char [0-9]+:[0-9]+>>$/) note("opened a device for writing: " p " (in process " pid ")")
            else if (p ~ /^\/dev\/shm\//) note("shared memory through /dev/shm: " p)
            else fail("opens a file for writing")
        } else if (r ~ /^[0-9]+</) {
            file = r; sub(/^[0-9]+</, "", file); sub(/>$/, "", file)
            if (file ~ /^\/var\/lib\/dbus\//) note("libdbus reads the machine id: " file)
            else if (file !~ /^\/(usr|lib|lib64|etc|proc|sys|dev)\// && file !~ /^\/var\/cache\/fontconfig\//)
                fail("reads a file that is not part of the system")
            else reads++
        }
    } else if (call ~ /^(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|lchown|utimensat|mknod|mknodat)$/) {
        if (r ~ /^0/) fail("changes the file system")
        else if (call ~ /^mkdir/ && r ~ /EEXIST/) note("Qt makes sure the runtime folder exists: " call " \"" p "\" -> EEXIST")
    } else if (call == "memfd_create") {
        note("anonymous shared memory (memfd_create), no file on disk")
    } else if (call ~ /^shm(get|at|ctl|dt)$/) {
        shm[call]++
    } else if (call == "socket") {
        sockets++
        if ($0 !~ /socket\(AF_UNIX,/) fail("creates a socket other than a local one")
    } else if (call == "bind" || call == "listen") {
        fail("offers a socket")
    } else if (call == "connect") {
        p = path_of($0)
        if ($0 ~ /sun_path=@?"[^"]*\.X11-unix\/X[0-9]+"/) {
            fd = fd_of($0); sub(/^UNIX-STREAM:\[/, "", fd); sub(/[^0-9].*/, "", fd)
            xsocket[fd] = 1; xconnects++
        } else if ($0 ~ /sa_family=AF_UNIX/ && $0 ~ /bus/ && r !~ /^-1/) {
            fd = fd_of($0); sub(/^UNIX-STREAM:\[/, "", fd); sub(/[^0-9].*/, "", fd)
            dbussocket[fd] = 1
            note("connects to a D-Bus bus (the accessibility bridge asks the session bus): " p)
        } else if ($0 ~ /sa_family=AF_UNIX/ && r ~ /^-1/) {
            note("a local connection that failed: " p)
        } else fail("connects to something other than the display")
    } else if (call == "execve") {
        if (p == app) {}
        else if (p ~ /\/dbus-launch$/) note("libdbus, finding no session bus, tries dbus-launch --autolaunch in a child: " r)
        else fail("runs another program")
    }

    if (call ~ /^(write|writev|pwrite64|pwritev|pwritev2|sendmsg|sendto|sendmmsg|fallocate|ftruncate|copy_file_range)$/) {
        fd = fd_of($0); target = ""
        if (fd ~ /^UNIX-STREAM:\[[0-9]+/) {
            inode = fd; sub(/^UNIX-STREAM:\[/, "", inode); sub(/[^0-9].*/, "", inode)
            target = inode in xsocket ? "the X connection" \
                : inode in dbussocket ? "a D-Bus connection" : "a local socket"
        } else if (fd ~ /^anon_inode:\[eventfd\]/) target = "an eventfd (waking its own event loop)"
        else if (fd ~ /^pipe:/) target = "a pipe"
        else if (fd ~ /^\/memfd:/) target = "shared memory"
        else if (fd == output) target = "standard output or error"
        else fail("writes to a file")
        if (target != "") written[target]++
        if (time >= copy_start && time <= copy_end && target != "") during_copy[target]++
    }
}
END {
    printf "regular files read: %d, all system files (libraries, Qt plugins, fonts, fontconfig, locale)\n", reads
    printf "sockets created: %d; connections to the X server: %d\n", sockets, xconnects
    if (length(shm))
        printf "SysV shared memory (MIT-SHM with the X server, no file): shmget %d, shmat %d, shmctl %d, shmdt %d\n", shm["shmget"], shm["shmat"], shm["shmctl"], shm["shmdt"]
    for (t in written) printf "writes to %s: %d\n", t, written[t]
    for (t in during_copy) printf "during the copy, writes to %s: %d\n", t, during_copy[t]
    # Accessibility events may go to a D-Bus bus when one is configured; files may not.
    for (t in during_copy)
        if (t != "the X connection" && t !~ /^an eventfd/ && t != "a D-Bus connection") {
            failures++; print "FAIL: the copy wrote to " t
        }
    if (!("the X connection" in during_copy)) { failures++; print "FAIL: the copy wrote nothing to the X connection" }
    exit (failures > 0)
}' "$work/calls" || fail "the program touched more than its window and the clipboard"

for folder in home runtime; do
    left=$(find "$work/$folder" -mindepth 1 | head -n 5)
    [ -z "$left" ] || fail "the program left files in its $folder folder: $left"
done
echo "ok: HOME and XDG_RUNTIME_DIR left empty; nothing written but the X connection"
