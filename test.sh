#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting, runs every test, also under ASan and UBSan, and
# plays the whole campaign and the real program's first launch.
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

# The whole campaign, from a first launch through every lesson and level, played on the virtual clock.
campaign_data="$(mktemp -d)"
trap 'rm -rf "$campaign_data"' EXIT
build/release/bin/playtest --seed 29 --data-dir "$campaign_data" campaign >"$campaign_data/campaign.log"
tail -n 1 "$campaign_data/campaign.log"

# The real program under a virtual display, from a first launch through a shot made with the mouse.
tools/scripts/first-launch.sh build/release/bin/quillmoor
