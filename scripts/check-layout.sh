#!/usr/bin/env bash
# Checks the include rules of the layout: logic folders include no window and nothing of the shell,
# platform/ includes only itself, only the shell (and its tests) include app/, and each logic floor
# includes only from the floors below it. Prints every break and exits non-zero when there is one.
# The files are git's list in a checkout of its own, and otherwise (an unpacked source archive, or a
# tree copied into some other repository) every source file of the tree but the build folders'.
set -euo pipefail
cd "$(dirname "$0")/.."
tree=$(pwd -P)
list_sources() {
  local top
  if top=$(git rev-parse --show-toplevel 2>/dev/null) && [[ $(cd "$top" && pwd -P) == "$tree" ]]; then
    git ls-files -- '*.cpp' '*.h' '*.in' && git ls-files --others --exclude-standard -- '*.cpp' '*.h' '*.in'
  else
    # A build folder is build/ or build-*/ as .gitignore has them, or any folder CMake configured.
    find . -type d \( -name .git -o -name .cache -o -name build -o -name 'build-*' \
                       -o -exec test -e '{}/CMakeCache.txt' ';' \) -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' \) -print | sed 's|^\./||' | sort
  fi
}
sources=$(list_sources) || { echo "cannot list the source files of $tree"; exit 1; }
[[ -n $sources ]] || { echo "no source files found in $tree: nothing to check"; exit 1; }
floors=(platform common logger database "operations viewer" reports)
status=0
complain() { echo "$1"; status=1; }
level_of() {
  local folder=$1 i
  for i in "${!floors[@]}"; do
    for f in ${floors[$i]}; do [[ $f == "$folder" ]] && { echo "$i"; return; }; done
  done
  echo -1
}
while IFS= read -r file; do
  [[ -f $file ]] || continue  # tracked but deleted in the working tree
  top=${file%%/*}
  while IFS= read -r inc; do
    itop=${inc%%/*}
    case $top in app|tests|bench|tools) ;;
    *) [[ $itop == app ]] && complain "$file includes the shell: $inc" ;;
    esac
    if [[ $top == tests && $file != tests/app/* && $itop == app ]]; then
      complain "$file includes the shell: $inc"
    fi
    [[ $top == platform && $itop != platform ]] && complain "$file reaches outside platform/: $inc"
    # logic file: under a subsystem folder but not under a ui/ folder
    if [[ $(level_of "$top") -ge 0 && $file != */ui/* ]]; then
      [[ $inc == */ui/* ]] && complain "$file (logic) includes a window: $inc"
      il=$(level_of "$itop")
      if [[ $il -gt $(level_of "$top") ]]; then
        complain "$file includes from a floor above it: $inc"
      fi
      if [[ $il -eq $(level_of "$top") && $itop != "$top" ]]; then
        complain "$file includes a sibling floor: $inc"
      fi
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done <<<"$sources"
exit $status
