#!/usr/bin/env bash
# The layout check of a tree that is no git checkout of its own: a copy without .git (as the source
# archive unpacks), and the same copy inside another repository. Each passes as it is, fails with an
# include of the shell or of a floor above planted in a layer in each spelling the compiler accepts
# (comments, spliced lines with any blanks after the backslash, digraphs, include_next and import, a
# branch of a condition, lines ended by a carriage return alone, a byte-order mark before a first-line
# include, a header of any suffix, a fragment of any name that a file includes, a symbolic link to a
# header or a folder of another layer, a .. after a linked folder, a link at the top named in angle
# brackets, an identifier with a $ or a letter outside ASCII before a quote, which begins no raw
# literal), with a computed include, an absolute one, one whose .. parts climb out of the tree and
# back (quoted or in angle brackets), a link out of the tree and a logic include of tests/, tools/,
# bench/ or fuzz/, passes with an include inside a comment or a string, and fails when the tree holds
# no source file at all. A build folder of any name inside the tree is no part of it: the plain copy and
# the copy made a git checkout of its own, each with `cmake -B out` configured inside, pass.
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
own="$work/own/quorvane"
copy_tree "$plain"
copy_tree "$nested"
copy_tree "$own"
if command -v git >/dev/null; then
  git -C "$work/nested" init -q
  git -C "$own" init -q && git -C "$own" add -A
else
  echo "git is not installed: the copies inside a repository are not tried"
  nested=
  own=
fi

# Each spelling the compiler reads, planted in turn (as printf's %b reads it) at the end of the
# first logic source file of a layer, or as a new file of the layer when a file name is given, and the
# break the check must name for it ("passes" for what the compiler does not read as an include).
# @UP@ stands for the way up from the planted file to the top of the tree, @TOP@ for the tree's
# absolute path and @NAME@ for the name of its folder.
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
common|Planted.h|\xef\xbb\xbf#include "app/MainWindow.h"|includes the shell: app/MainWindow.h
database||#include \\\v\n"app/MainWindow.h"|includes the shell: app/MainWindow.h
operations||#inc\\\f\nlude "app/MainWindow.h"|includes the shell: app/MainWindow.h
logger||#include "reports/\\ \t\v\f \nCalibrationReport.h"|includes from a floor above it: reports/CalibrationReport.h
platform||#include "@TOP@/app/MainWindow.h"|includes by an absolute path: "@TOP@/app/MainWindow.h"
common||#include <@TOP@/database/DatabaseAlarm.h>|includes by an absolute path: <@TOP@/database/DatabaseAlarm.h>
platform||#include "@UP@/../@NAME@/app/MainWindow.h"|includes a name that climbs above the top of the tree: "@UP@/../@NAME@/app/MainWindow.h"
viewer||#include "viewer/../../@NAME@/reports/CalibrationReport.h"|includes a name that climbs above the top of the tree: "viewer/../../@NAME@/reports/CalibrationReport.h"
viewer||#include <viewer/../../@NAME@/reports/CalibrationReport.h>|includes a name that climbs above the top of the tree: <viewer/../../@NAME@/reports/CalibrationReport.h>
platform||#include <../@NAME@/app/MainWindow.h>|includes a name that climbs above the top of the tree: <../@NAME@/app/MainWindow.h>
common||#define planted$R\nstatic const char* planted_text = planted$R"(";\n#include "app/MainWindow.h"\n// )"|includes the shell: app/MainWindow.h
logger||#define planted\xc3\xa9R\nstatic const char* planted_text = planted\xc3\xa9R"(";\n#include "app/MainWindow.h"\n// )"|includes the shell: app/MainWindow.h
database||#include "tests/support/TestContext.h"|(logic) includes from outside the program: tests/support/TestContext.h
operations||#include <tools/vlsim/SimLogger.h>|(logic) includes from outside the program: tools/vlsim/SimLogger.h
reports||#include "bench/SideBySide.h"|(logic) includes from outside the program: bench/SideBySide.h
logger||#include "fuzz/FuzzSupport.h"|(logic) includes from outside the program: fuzz/FuzzSupport.h
app||#include "tests/support/TestContext.h"|includes from outside the program: tests/support/TestContext.h
common/ui|Planted.h|#include <tools/vlsim/SimLogger.h>|includes from outside the program: tools/vlsim/SimLogger.h
PLANTS
)

# Symbolic links, each made in turn in the plain copy with an include of it planted at the end of
# the first logic source file of a layer (none for a link that is itself a source file), and the
# break the check must name. @OUTSIDE@ stands for a header outside the tree.
links=$(cat <<'LINKS'
common/Linked.h|../viewer/ChannelStatistics.h|common|#include "common/Linked.h"|includes from a floor above it: viewer/ChannelStatistics.h (written "common/Linked.h")
common/linked|../viewer/ui|common|#include "common/linked/CommentDialog.h"|(logic) includes a window: viewer/ui/CommentDialog.h
common/linked|../viewer/ui|common|#include "common/linked/../ChannelStatistics.h"|includes from a floor above it: viewer/ChannelStatistics.h (written "common/linked/../ChannelStatistics.h")
linked|viewer|common|#include <linked/ChannelStatistics.h>|includes from a floor above it: viewer/ChannelStatistics.h (written <linked/ChannelStatistics.h>)
logger/linked|..|logger|#include "logger/linked/app/MainWindow.h"|includes the shell: app/MainWindow.h
logger/Outside.h|@OUTSIDE@|logger|#include "logger/Outside.h"|includes a file outside the tree through a symbolic link: @OUTSIDE@
platform/Outside.cpp|@OUTSIDE@|||platform/Outside.cpp is a symbolic link to a file outside the tree: @OUTSIDE@
LINKS
)

for tree in "$plain" ${nested:+"$nested"} ${own:+"$own"}; do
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
    planted=${planted//@UP@/$up}
    planted=${planted//@TOP@/$tree}
    planted=${planted//@NAME@/$(basename "$tree")}
    named=${named//@UP@/$up}
    named=${named//@TOP@/$tree}
    named=${named//@NAME@/$(basename "$tree")}
    printf '%b\n' "$planted" >>"$victim"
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

    outside=$(realpath "$work")/Outside.h
    echo '#include "app/MainWindow.h"' >"$outside"
    while IFS='|' read -r link target layer planted named; do
      target=${target//@OUTSIDE@/$outside}
      named=${named//@OUTSIDE@/$outside}
      ln -s "$target" "$tree/$link"
      if [[ -n $layer ]]; then
        victim=$(find "$tree/$layer" -name '*.cpp' -not -path '*/ui/*' | LC_ALL=C sort | head -n 1)
        cp "$victim" "$work/victim"
        echo "$planted" >>"$victim"
      fi
      if check "$tree"; then cat "$work/out"; fail "a link $link to $target passes"; fi
      grep -qF "$named" "$work/out" || { cat "$work/out"; fail "the break of the link $link is not named ($named)"; }
      rm "$tree/$link"
      [[ -z $layer ]] || cp "$work/victim" "$victim"
    done <<<"$links"
    check "$tree" || { cat "$work/out"; fail "the copy does not pass once the links are taken out"; }
  fi

  # A tree that lists no file has checked nothing, which is no pass.
  empty="$(dirname "$tree")/empty"
  mkdir -p "$empty/scripts" && cp "$tree/scripts/check-layout.sh" "$empty/scripts/"
  if check "$empty"; then cat "$work/out"; fail "a tree without source files passes"; fi
  grep -q "no source files" "$work/out" || { cat "$work/out"; fail "the empty tree is not named"; }
  rm -rf "$empty"
done
# Build folders inside the tree, whatever their names, as a checkout of its own has them (untracked)
# and as the same tree has them without git: one configured as `cmake -B out` is, one named as
# .gitignore names them. Each holds a file as moc writes them (an include of the shell by a path up
# out of the folder), which the layout does not judge: it is no source file of the tree.
if [[ -n $own ]]; then
  echo "--- $own with build folders inside"
  cmake -S "$own" -B "$own/out" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "the copy does not configure"; }
  for folder in out/quorvane_gui_autogen/include build-extra/quorvane_gui_autogen/include; do
    mkdir -p "$own/$folder"
    echo '#include "../../../app/MainWindow.h"' >"$own/$folder/moc_Planted.cpp"
  done
  check "$own" || { cat "$work/out"; fail "the checkout with build folders inside does not pass"; }
  rm -rf "$own/.git"
  check "$own" || { cat "$work/out"; fail "the tree with build folders inside, without git, does not pass"; }
fi
echo "the layout check reads the files of a tree that is not its own git checkout, and of one that is"
