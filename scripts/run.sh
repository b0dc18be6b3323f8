#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program optimised and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
BUILD=${BUILD_DIR:-build-release}
scripts/configure.sh "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMOR_TESTS=OFF
cmake --build "$BUILD" -j"$(nproc)" --target velmor
exec "$BUILD/velmor" "$@"
