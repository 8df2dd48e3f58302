#!/usr/bin/env bash
# Checks the include rules of the layout: logic folders include no window and nothing of the shell,
# platform/ includes only itself, only the shell (and its tests) include app/, and each logic floor
# includes only from the floors below it. Prints every break and exits non-zero when there is one.
# An include counts however it is spelled: in quotes (found beside the including file first, then
# from the top of the tree, with any . and .. resolved) or in angle brackets (when its path begins
# with a folder of the tree), with or without blanks around the # and after "include".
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
# The folders at the top of the tree that hold sources: a <...> include whose path begins with one of
# them is the project's own, found through the top of the tree as the build's include path has it.
declare -A tops=()
while IFS= read -r file; do
  [[ $file == */* ]] && tops[${file%%/*}]=1
done <<<"$sources"
status=0
complain() { echo "$1"; status=1; }
declare -A level=()
for i in "${!floors[@]}"; do
  for f in ${floors[$i]}; do level[$f]=$i; done
done
level_of() { REPLY=${level[$1]:--1}; }
# The path $1 with its . and .. parts resolved, in REPLY (a .. above the top is kept).
normalise() {
  local part parts out=()
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case $part in
      '' | .) ;;
      ..) if ((${#out[@]})) && [[ ${out[-1]} != .. ]]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  local IFS=/
  REPLY="${out[*]}"
}
# Every include as the compiler reads it: blanks or tabs (or none) around the # and after "include",
# in quotes or angle brackets. Printed as the file, a tab, and the path with its delimiters.
list_includes() {
  while IFS= read -r file; do
    if [[ -f $file ]]; then printf '%s\0' "$file"; fi # not when tracked but deleted in the working tree
  done <<<"$sources" | xargs -0 -r awk '
    match($0, /^[ \t]*#[ \t]*include[ \t]*("[^"]*"|<[^>]*>)/) {
      spelled = substr($0, RSTART, RLENGTH)
      sub(/^[ \t]*#[ \t]*include[ \t]*/, "", spelled)
      print FILENAME "\t" spelled
    }'
}
includes=$(list_includes) || { echo "cannot read the includes of $tree"; exit 1; }
while IFS=$'\t' read -r file spelled; do
  [[ -n $file ]] || continue
  top=${file%%/*}
  path=${spelled:1:${#spelled}-2}
  if [[ $spelled == \"* ]]; then
    # A quoted include is looked for beside the including file first, then from the top of the tree.
    folder=.
    [[ $file == */* ]] && folder=${file%/*}
    normalise "$folder/$path"
    if [[ ! -f $REPLY && $path != ./* && $path != ../* ]]; then
      normalise "$path"
    fi
    inc=$REPLY
  else
    normalise "$path"
    inc=$REPLY
    [[ $inc == */* && -n ${tops[${inc%%/*}]:-} ]] || continue # a library's header
  fi
  shown=$inc
  [[ $path == "$inc" && $spelled == \"* ]] || shown="$inc (written $spelled)"
  itop=${inc%%/*}
  case $top in app|tests|bench|tools) ;;
  *) [[ $itop == app ]] && complain "$file includes the shell: $shown" ;;
  esac
  if [[ $top == tests && $file != tests/app/* && $itop == app ]]; then
    complain "$file includes the shell: $shown"
  fi
  [[ $top == platform && $itop != platform ]] && complain "$file reaches outside platform/: $shown"
  # logic file: under a subsystem folder but not under a ui/ folder
  level_of "$top"; fl=$REPLY
  if [[ $fl -ge 0 && $file != */ui/* ]]; then
    [[ $inc == */ui/* ]] && complain "$file (logic) includes a window: $shown"
    level_of "$itop"; il=$REPLY
    if [[ $il -gt $fl ]]; then
      complain "$file includes from a floor above it: $shown"
    fi
    if [[ $il -eq $fl && $itop != "$top" ]]; then
      complain "$file includes a sibling floor: $shown"
    fi
  fi
done <<<"$includes"
exit $status
