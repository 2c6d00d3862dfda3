#!/usr/bin/env bash
# Installs what is missing, builds the test configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
qh_configure build/test -DCMAKE_BUILD_TYPE=Debug -DQH_TESTS=ON -DQH_BENCH=ON -DQH_SANITIZE=ON -DQH_WERROR=ON
cmake --build build/test
cd build/test
ctest --output-on-failure --parallel "$(nproc)"

# Fuzzing, only when asked: QH_FUZZ_SECONDS=60 ./test.sh runs each libFuzzer
# target that long (built with clang in build/fuzz).
if [ "${QH_FUZZ_SECONDS:-0}" -gt 0 ] && command -v clang++ >/dev/null; then
  cd ../..
  CC=clang CXX=clang++ qh_configure build/fuzz -DCMAKE_BUILD_TYPE=Debug -DQH_SANITIZE=ON -DQH_FUZZ=ON
  cmake --build build/fuzz --target fuzz_iptora fuzz_room_dispatch fuzz_room_description fuzz_prop_decode
  for target in iptora room_dispatch room_description prop_decode; do
    mkdir -p "build/fuzz/corpus-$target"
    QT_QPA_PLATFORM=offscreen "build/fuzz/fuzz/fuzz_$target" "build/fuzz/corpus-$target" -max_total_time="$QH_FUZZ_SECONDS" \
      -rss_limit_mb=512 -timeout=5 -max_len=4096
  done
fi
