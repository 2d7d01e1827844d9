#!/usr/bin/env bash
# Starts the editor built in the given build directory (default: build). The editor needs a
# display; without one it says how to get one instead of failing inside Qt.
build_dir=${1:-build}
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
tallix: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset).
Run it on a desktop, or give it a virtual display, for example:
    xvfb-run -a make run
MSG
    exit 1
fi
if [ ! -x "$build_dir/tallix" ]; then
    echo "tallix: $build_dir/tallix has not been built" >&2
    exit 1
fi
exec "$build_dir/tallix" "$@"
