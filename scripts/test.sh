#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
BUILD=${BUILD_DIR:-build-test}
# A warning in the program's own code fails the build.
scripts/configure.sh "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DVELMOR_SANITIZE=ON -DVELMOR_TESTS=ON \
  -DVELMOR_WERROR=ON -DCMAKE_CXX_FLAGS="-O1"
JOBS=${JOBS:-$(nproc)}
cmake --build "$BUILD" -j"$JOBS"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=86"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The tests make their temporary homes in the build folder's test-tmp; a test
# program that was killed leaves its home there, for this run to remove.
rm -rf "$BUILD/test-tmp"
mkdir -p "$BUILD/test-tmp"
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" --timeout 600 "$@"
