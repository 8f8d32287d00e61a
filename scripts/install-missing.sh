# Sourced by the scripts. install_groups GROUP... installs the Debian packages
# that scripts/packages.txt lists under those groups and that are not
# installed yet (as root, or via sudo), then checks that every command the
# list names for them is on the PATH. Fails with one line per missing
# command, naming the package that should have brought it.

packages_of() {  # GROUP... -> "PACKAGE [COMMAND...]" lines of those groups
  local list
  list="$(dirname "${BASH_SOURCE[0]}")/packages.txt"
  awk -v groups=" $* " '!/^[[:space:]]*(#|$)/ && index(groups, " " $1 " ") { $1 = ""; sub(/^ /, ""); print }' "$list"
}

install_groups() {
  local lines missing=() p line sudo="" absent=0
  lines=$(packages_of "$@")
  [ -n "$lines" ] || { echo "install: no packages listed for: $*" >&2; return 1; }
  for p in $(cut -d' ' -f1 <<<"$lines" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq || { echo "install: apt-get update failed" >&2; return 1; }
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
      { echo "install: apt-get install failed for: ${missing[*]}" >&2; return 1; }
  fi
  while read -r p line; do
    for c in $line; do
      command -v "$c" >/dev/null || { echo "install: the command $c is missing: the package $p should bring it" >&2; absent=1; }
    done
  done <<<"$lines"
  return "$absent"
}
