# shellcheck shell=bash
# What the scripts of this folder share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing of scripts/packages.txt.
install_packages() {
  local packages missing=() package
  mapfile -t packages < <(grep -v -e '^#' -e '^$' scripts/packages.txt)

  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. Please install your system's equivalents of:" >&2
    echo "${packages[*]}" | fold -s >&2
    return
  fi

  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages; as root, run:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo "${as_root[@]}")
  fi
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures if need be, and builds. Warnings are errors in CI.
build() {
  local preset=$1
  shift
  install_packages
  if [[ -n ${CI:-} ]]; then
    cmake --preset "$preset" -DTESSARY_WERROR=ON >&2
  elif [[ ! -f build/$preset/build.ninja ]]; then
    cmake --preset "$preset" >&2
  fi
  # Says nothing when nothing is to be done: of ninja's words, only those two lines go.
  cmake --build --preset "$preset" ${1:+--target "$@"} 2>&1 |
    sed -e '/^\[0\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' \
      -e '/^ninja: no work to do\.$/d' >&2
}
