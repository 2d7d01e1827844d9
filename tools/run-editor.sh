#!/usr/bin/env bash
# Starts the editor when it has been built; until then shows the command-line tool's usage.
build_dir=${1:-build}
if [ -x "$build_dir/tallix" ]; then
    exec "$build_dir/tallix"
fi
exec "$build_dir/tallix-cli" --help
