#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over the sources, using a build folder's compile commands.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${1:-build/release}"
run-clang-tidy-19 -p "$build" -quiet -j "$(nproc)" "$PWD/src/" > "$build/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2
    echo "clang-tidy found problems (full output in $build/clang-tidy.log)" >&2
    exit 1
}
