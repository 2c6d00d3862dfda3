#!/usr/bin/env bash
# Installs what is missing, builds Quillhaven and starts it:
#   ./run.sh [vivivu://host:port]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
qh_configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release --target quillhaven
exec build/release/quillhaven "$@"
