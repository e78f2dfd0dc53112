#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"

if [ -x build/app/numora ]; then
  exec build/app/numora "$@"
fi
exec build/cli/numora-cli --help
