#!/usr/bin/env bash
# Installs what is missing, builds the test configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
qh_configure build/test -DCMAKE_BUILD_TYPE=Debug -DQH_TESTS=ON -DQH_BENCH=ON -DQH_SANITIZE=ON
cmake --build build/test
cd build/test
ctest --output-on-failure --parallel "$(nproc)"
