#!/usr/bin/env bash
# Installs what is missing and builds Wendomarix.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages build
build release
