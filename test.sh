#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting, and runs every test, also under ASan and UBSan.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/scripts/install-deps.sh

tools/scripts/check-format.sh

jobs="$(nproc)"
for preset in release sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

tools/scripts/tidy.sh build/release
