# Shared steps of ./play and ./check: find the tree, install what is missing, build.
set -euo pipefail

ORL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORL_JOBS="${ORL_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}"

step() { printf '\n\033[1;33m==> %s\033[0m\n' "$*"; }

orl_install_packages() {
  local wanted missing=()
  wanted=$(grep -v '^#' "$ORL_ROOT/tools/packages.txt" | grep -v '^$')
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  step "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

orl_build() {  # preset [targets...]
  local preset="$1"; shift
  step "Configuring ($preset)"
  (cd "$ORL_ROOT" && cmake --preset "$preset" >/dev/null)
  step "Building ($preset)"
  (cd "$ORL_ROOT" && cmake --build "build/$preset" -j "$ORL_JOBS" ${1:+--target "$@"})
}
