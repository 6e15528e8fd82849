#!/usr/bin/env bash
# Installs what is missing, builds Wendomarix, installs it for this user with a command and a menu entry, and starts
# it.
# Usage: ./run.sh [EXTRACT [OPTION...]]
# With an OpenStreetMap extract, it first makes a map of that. The options are those of wendomarix-mapbuild.
set -euo pipefail
extract=${1:+$(realpath -e -- "$1")}
WENDOMARIX_HOME=$(realpath -m -- "${WENDOMARIX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/wendomarix}")
export WENDOMARIX_HOME
cd "$(dirname "$0")"
source scripts/common.sh

# A path as the Exec key of a desktop entry wants it: quoted, with the characters that quotes leave open escaped, and
# each backslash escaped once more for the file.
desktop_exec_word() {
  local word=${1//\\/\\\\\\\\}
  word=${word//\"/\\\\\"}
  word=${word//\`/\\\\\`}
  word=${word//\$/\\\\\$}
  printf '"%s"' "${word//%/%%}"
}

# The command wendomarix, and an entry with the program's icon in the desktop's menu, both for this user alone.
install_launchers() {
  local bin=$HOME/.local/bin applications=${XDG_DATA_HOME:-$HOME/.local/share}/applications
  mkdir -p "$bin" "$applications"
  ln -sfn "$WENDOMARIX_HOME/Wendomarix.exe" "$bin/wendomarix"
  cat >"$applications/wendomarix.desktop" <<END
[Desktop Entry]
Type=Application
Name=Wendomarix
GenericName=Car navigator
Comment=Offline turn-by-turn navigation with spoken turns
Exec=$(desktop_exec_word "$WENDOMARIX_HOME/Wendomarix.exe")
Icon=${WENDOMARIX_HOME//\\/\\\\}/COMMON/wendomarix.svg
Terminal=false
Categories=Utility;Maps;
END
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$applications" || true; fi
  [[ :$PATH: == *:$bin:* ]] || echo "Add $bin to PATH to start Wendomarix with the command wendomarix." >&2
}

install_packages build
build release installable
cmake --install build/release --prefix "$WENDOMARIX_HOME"
install_launchers

if [[ $extract ]]; then
  name=$(basename "$extract")
  name=${name%%.*}
  build/release/bin/wendomarix-mapbuild "$extract" "$WENDOMARIX_HOME/${name:-Map}" "${@:2}"
  build/release/bin/wendomarix-setmap "${name:-Map}"
fi
exec "$WENDOMARIX_HOME/Wendomarix.exe"
