#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)"

if [ -x build-run/app/numora ]; then
  exec build-run/app/numora "$@"
fi
exec build-run/cli/numora-cli --help
