#!/usr/bin/env bash
# Usage: scripts/configure.sh BUILD_DIR CMAKE_OPTION...
# Configures the build folder when it is new or was configured with other
# options, and does nothing otherwise: once configured, the build itself runs
# the configure step again when a build file or the set of sources changes.
set -euo pipefail
build=$1; shift
stamp="$build/velmor-configure-options"
options=$(printf '%s\n' -G Ninja "$@")
if [ -f "$build/build.ninja" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$options" ]; then
  exit 0
fi
cmake -S . -B "$build" -G Ninja "$@"
printf '%s\n' "$options" > "$stamp"
