#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=${1:-release}
install_packages build
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
