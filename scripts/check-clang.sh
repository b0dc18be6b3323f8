#!/usr/bin/env bash
# Compiles everything (program, tests, benchmarks) with Debian's clang,
# warnings as errors, and runs nothing: the code stays within what both
# Debian compilers build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh clang
BUILD=${CLANG_BUILD_DIR:-build-clang-check}
scripts/configure.sh "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DVELMOR_TESTS=ON -DVELMOR_BENCH=ON -DVELMOR_WERROR=ON
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}"
