# Shared by run.sh, test.sh and .ci/run, which source it from the project's root.

# Prints the packages of one section of packages.txt.
list_packages() {
  awk -v wanted="[$1]" '/^\[/ { section = $0; next } section == wanted && /^[a-z]/' packages.txt
}

# Installs the packages of one section of packages.txt that are missing.
install_packages() {
  local package missing=() as_root=()
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that you have the equivalents of:" $(list_packages "$1") >&2
    return
  fi
  for package in $(list_packages "$1"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING ${CI:+-DWENDOMARIX_WERROR=ON}
  CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 cmake --build --preset "$preset" ${1:+--target "$@"}
}
