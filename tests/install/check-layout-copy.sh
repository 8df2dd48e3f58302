#!/usr/bin/env bash
# The layout check of a tree that is no git checkout of its own: a copy without .git (as the source
# archive unpacks), and the same copy inside another repository. Each passes as it is, fails with an
# include of the shell or of a floor above planted in platform/ in each spelling the compiler accepts,
# and fails when the tree holds no source file at all.
# Usage: check-layout-copy.sh <source folder> [<build folder>]
set -euo pipefail
source=$1
build=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copy_tree() {
  local excludes=(--exclude=./.git --exclude=./.cache --exclude=./build --exclude='./build-*')
  if [[ -n $build ]]; then
    local rel
    rel=$(realpath --relative-to="$source" "$build")
    [[ $rel == ..* ]] || excludes+=("--exclude=./$rel")
  fi
  mkdir -p "$1"
  tar -C "$source" "${excludes[@]}" -cf - . | tar -C "$1" -xf -
  [[ ! -e $1/.git ]] || fail "the copy holds .git"
}

# Runs the copy's own check; gives its exit status and keeps its output in $work/out.
check() { local status=0; "$1/scripts/check-layout.sh" >"$work/out" 2>&1 || status=$?; return $status; }

plain="$work/plain/quorvane"
nested="$work/nested/quorvane"
copy_tree "$plain"
copy_tree "$nested"
if command -v git >/dev/null; then
  git -C "$work/nested" init -q
else
  echo "git is not installed: the copy inside another repository is not tried"
  nested=
fi

for tree in "$plain" ${nested:+"$nested"}; do
  echo "--- $tree"
  check "$tree" || { cat "$work/out"; fail "the unchanged copy does not pass"; }

  victim=$(find "$tree/platform" -name '*.cpp' | sort | head -n 1)
  [[ -n $victim ]] || fail "the copy has no source file in platform/"
  [[ -f $tree/app/MainWindow.h && -f $tree/database/DatabaseAlarm.h ]] || fail "the copy lacks the headers planted"
  cp "$victim" "$work/victim"
  up=$(realpath --relative-to="$(dirname "$victim")" "$tree")
  # Each spelling the compiler accepts, planted in turn (as printf's %b reads it), and the break the
  # check must name for it.
  while IFS='|' read -r planted named; do
    printf '%b\n' "$planted" >>"$victim"
    if check "$tree"; then cat "$work/out"; fail "a planted $planted in platform/ passes"; fi
    grep -qF "$named" "$work/out" || { cat "$work/out"; fail "the break of $planted is not named ($named)"; }
    cp "$work/victim" "$victim"
  done <<PLANTS
#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
#include <database/DatabaseAlarm.h>|reaches outside platform/: database/DatabaseAlarm.h
# include "app/MainWindow.h"|includes the shell: app/MainWindow.h
#include  "app/MainWindow.h"|includes the shell: app/MainWindow.h
#include"app/MainWindow.h"|includes the shell: app/MainWindow.h
 \t#\tinclude\t<app/MainWindow.h>|includes the shell: app/MainWindow.h
#include "$up/database/DatabaseAlarm.h"|includes from a floor above it: database/DatabaseAlarm.h
PLANTS
  check "$tree" || { cat "$work/out"; fail "the copy does not pass once the plants are taken out"; }

  # A tree that lists no file has checked nothing, which is no pass.
  empty="$(dirname "$tree")/empty"
  mkdir -p "$empty/scripts" && cp "$tree/scripts/check-layout.sh" "$empty/scripts/"
  if check "$empty"; then cat "$work/out"; fail "a tree without source files passes"; fi
  grep -q "no source files" "$work/out" || { cat "$work/out"; fail "the empty tree is not named"; }
  rm -rf "$empty"
done
echo "the layout check reads the files of a tree that is not its own git checkout"
