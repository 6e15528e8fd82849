#!/usr/bin/env bash
# Installs what is missing, builds Wendomarix, installs it for this user and starts it.
# Usage: ./run.sh [EXTRACT [OPTION...]]
# With an OpenStreetMap extract, it first makes a map of that. The options are those of wendomarix-mapbuild.
set -euo pipefail
extract=${1:+$(realpath -e -- "$1")}
WENDOMARIX_HOME=$(realpath -m -- "${WENDOMARIX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/wendomarix}")
export WENDOMARIX_HOME
cd "$(dirname "$0")"
source scripts/common.sh

install_packages build
build release installable
cmake --install build/release --prefix "$WENDOMARIX_HOME"

if [[ $extract ]]; then
  name=$(basename "$extract")
  name=${name%%.*}
  build/release/bin/wendomarix-mapbuild "$extract" "$WENDOMARIX_HOME/${name:-Map}" "${@:2}"
  build/release/bin/wendomarix-setmap "${name:-Map}"
fi
exec "$WENDOMARIX_HOME/Wendomarix.exe"
