#!/usr/bin/env bash
# The layout check of a tree that is no git checkout of its own: a copy without .git (as the source
# archive unpacks), and the same copy inside another repository. Each passes as it is, fails with an
# include of the shell or of a floor above planted in a layer in each spelling the compiler accepts
# (comments, spliced lines, digraphs, include_next and import, a branch of a condition, lines ended
# by a carriage return alone, a header of any suffix, a fragment of any name that a file includes)
# and with a computed include, passes with an include inside a comment or a string, and
# fails when the tree holds no source file at all.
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

# Each spelling the compiler reads, planted in turn (as printf's %b reads it) at the end of the
# first logic source file of a layer, or as a new file of the layer when a file name is given, and the
# break the check must name for it ("passes" for what the compiler does not read as an include).
# @UP@ stands for the way up from the planted file to the top of the tree.
# The copy inside another repository is listed as the plain copy is (the tree's files, not git's):
# there the first alone shows that its files are read.
plants=$(cat <<'PLANTS'
platform||#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
platform||#include <database/DatabaseAlarm.h>|reaches outside platform/: database/DatabaseAlarm.h
platform||# include "app/MainWindow.h"|includes the shell: app/MainWindow.h
platform||#include  "app/MainWindow.h"|includes the shell: app/MainWindow.h
platform||#include"app/MainWindow.h"|includes the shell: app/MainWindow.h
platform|| \t#\tinclude\t<app/MainWindow.h>|includes the shell: app/MainWindow.h
platform||#include "@UP@/database/DatabaseAlarm.h"|includes from a floor above it: database/DatabaseAlarm.h
platform||/* c */ #include "database/DatabaseAlarm.h"|reaches outside platform/: database/DatabaseAlarm.h
common||#/**/include "database/DatabaseAlarm.h"|includes from a floor above it: database/DatabaseAlarm.h
logger||#include/**/"database/DatabaseAlarm.h"|includes from a floor above it: database/DatabaseAlarm.h
database||#include\\\n"app/MainWindow.h"|includes the shell: app/MainWindow.h
operations||#inc\\\nlude "app/MainWindow.h"|includes the shell: app/MainWindow.h
viewer||%:include "app/MainWindow.h"|includes the shell: app/MainWindow.h
reports||#include_next "app/MainWindow.h"|includes the shell: app/MainWindow.h
platform||#import "app/MainWindow.h"|includes the shell: app/MainWindow.h
platform||#define H "database/DatabaseAlarm.h"\n#include H|includes a computed name, which the check cannot follow: #include H
common||#ifdef Q_OS_WIN\n#include "app/MainWindow.h"\n#endif|includes the shell: app/MainWindow.h
logger||#if 0\n#include "reports/CalibrationReport.h"\n#else\n#endif|includes from a floor above it: reports/CalibrationReport.h
platform|Planted.hpp|#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
common|Planted.hh|#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
database|Planted.inc|#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
viewer|Planted.ipp|#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
reports|Planted.CPP|#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
database||int planted;\r#include "app/MainWindow.h"\r|includes the shell: app/MainWindow.h
operations||#inc\\\rlude "app/MainWindow.h"\r|includes the shell: app/MainWindow.h
platform||// #include "app/MainWindow.h"|passes
platform||/* #include "app/MainWindow.h"\n#include "app/MainWindow.h" */|passes
platform||static const char planted[] = "#include \\"app/MainWindow.h\\"";|passes
platform||static const char planted[] = R"(\n#include "app/MainWindow.h"\n)";|passes
platform||static const char planted = '"';\n// #include "app/MainWindow.h"|passes
PLANTS
)

for tree in "$plain" ${nested:+"$nested"}; do
  echo "--- $tree"
  check "$tree" || { cat "$work/out"; fail "the unchanged copy does not pass"; }

  [[ -f $tree/app/MainWindow.h && -f $tree/database/DatabaseAlarm.h ]] || fail "the copy lacks the headers planted"
  rows=$plants
  [[ $tree == "$plain" ]] || rows=${plants%%$'\n'*}
  while IFS='|' read -r layer file planted named; do
    if [[ -n $file ]]; then
      victim=$tree/$layer/$file
      [[ ! -e $victim ]] || fail "the copy already holds $layer/$file"
      : >"$victim"
    else
      victim=$(find "$tree/$layer" -name '*.cpp' -not -path '*/ui/*' | LC_ALL=C sort | head -n 1)
      [[ -n $victim ]] || fail "the copy has no source file in $layer/"
      cp "$victim" "$work/victim"
    fi
    up=$(realpath --relative-to="$(dirname "$victim")" "$tree")
    printf '%b\n' "${planted//@UP@/$up}" >>"$victim"
    if [[ $named == passes ]]; then
      check "$tree" || { cat "$work/out"; fail "$planted in $layer/ (no include) is refused"; }
    else
      if check "$tree"; then cat "$work/out"; fail "a planted $planted in $layer/ passes"; fi
      grep -qF "$named" "$work/out" || { cat "$work/out"; fail "the break of $planted is not named ($named)"; }
    fi
    if [[ -n $file ]]; then rm "$victim"; else cp "$work/victim" "$victim"; fi
  done <<<"$rows"
  check "$tree" || { cat "$work/out"; fail "the copy does not pass once the plants are taken out"; }

  # A fragment of any name that a layer's file includes is read as part of it.
  if [[ $tree == "$plain" ]]; then
    victim=$(find "$tree/logger" -name '*.cpp' -not -path '*/ui/*' | LC_ALL=C sort | head -n 1)
    cp "$victim" "$work/victim"
    echo '#include "app/MainWindow.h"' >"$tree/logger/Planted.def"
    echo '#include "logger/Planted.def"' >>"$victim"
    if check "$tree"; then cat "$work/out"; fail "an include of the shell in an included fragment passes"; fi
    grep -qF "logger/Planted.def includes the shell: app/MainWindow.h" "$work/out" \
      || { cat "$work/out"; fail "the break of the included fragment is not named"; }
    rm "$tree/logger/Planted.def"
    cp "$work/victim" "$victim"
  fi

  # A tree that lists no file has checked nothing, which is no pass.
  empty="$(dirname "$tree")/empty"
  mkdir -p "$empty/scripts" && cp "$tree/scripts/check-layout.sh" "$empty/scripts/"
  if check "$empty"; then cat "$work/out"; fail "a tree without source files passes"; fi
  grep -q "no source files" "$work/out" || { cat "$work/out"; fail "the empty tree is not named"; }
  rm -rf "$empty"
done
echo "the layout check reads the files of a tree that is not its own git checkout"
