#!/usr/bin/env bash
# The tree wherever a file manager puts it: copies under a folder holding paired brackets, under one
# holding parentheses and a blank and under one holding a ;, each configured as the build was. Each
# either configures whole (the same tests and the same build steps as the build itself) and builds
# the steps that read the tree's path (resource compiler, translations, moc, custom commands, with no
# unexplained line in their log), or is refused at configure, before anything is generated, by the
# one sentence that names its path and what to do. A build that leaves files out without a word fails.
# Usage: check-path-copy.sh <source folder> <build folder>
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The build's own settings, so that the copy is configured (and its compile cache shared) alike.
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
# The steps are read from Ninja's list, the generator of every preset.
[[ $generator == Ninja ]] || { echo "the build is made by $generator, not Ninja: not checked"; exit 77; }
settings=()
while IFS= read -r line; do
  settings+=("-D$line")
done < <(grep -E '^(QUORVANE_[A-Z_]+|CMAKE_BUILD_TYPE|CMAKE_C(XX)?_FLAGS_RELWITHDEBINFO|CMAKE_C(XX)?_COMPILER):[A-Z]+=' \
           "$build/CMakeCache.txt")
tests_of() { (cd "$1" && ctest -N | sed -n 's/^Total Tests: //p'); }
steps_of() { ninja -C "$1" -t targets all | grep -vc ': phony$'; }
expected_tests=$(tests_of "$build")
expected_steps=$(steps_of "$build")

# Each folder, and the refusal configure may give under it.
declare -A refusals=(
  ['w[x]']='CPack reads the path of the tree as a pattern, in which [ ] * and ? stand for other names: move the tree to a path without them.'
  ['c(d) e']='CPack reads the path of the tree as a pattern, in which [ ] * and ? stand for other names: move the tree to a path without them.'
  ['a;b']='CMake reads a ; in the path of the tree as a list separator: move the tree to a path without it.'
)
for parent in 'w[x]' 'c(d) e' 'a;b'; do
  refusal=${refusals[$parent]}
  copy="$work/$parent/quorvane"
  echo "--- $copy"
  mkdir -p "$copy"
  rel=$(realpath --relative-to="$source" "$build")
  excludes=(--exclude=./.git --exclude=./.cache --exclude=./build --exclude='./build-*')
  [[ $rel == ..* ]] || excludes+=("--exclude=./$rel")
  tar -C "$source" "${excludes[@]}" -cf - . | tar -C "$copy" -xf -
  export CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1
  if ! cmake -S "$copy" -B "$copy/build" -G "$generator" --no-warn-unused-cli "${settings[@]}" >"$copy.configure.log" 2>&1; then
    # A refusal: the sentence (CMake wraps it, so its words are compared), the path, nothing generated.
    words=$(tr -s ' \n' '  ' <"$copy.configure.log")
    grep -qF "$refusal" <<<"$words" || { cat "$copy.configure.log"; fail "configure under $parent fails without saying why"; }
    grep -qF "$copy" <<<"$words" || { cat "$copy.configure.log"; fail "the refusal under $parent does not name the path"; }
    [[ ! -e $copy/build/build.ninja && ! -e $copy/build/Makefile ]] || fail "configure under $parent generated a build before refusing"
    echo "refused at configure: $parent"
    continue
  fi
  ! grep -q 'CMake Warning' "$copy.configure.log" || { cat "$copy.configure.log"; fail "configure under $parent warns"; }
  got=$(tests_of "$copy/build")
  [[ $got == "$expected_tests" ]] || fail "under $parent the build has $got tests instead of $expected_tests"
  got=$(steps_of "$copy/build")
  [[ $got == "$expected_steps" ]] || fail "under $parent the build has $got steps instead of $expected_steps"
  # Every command of the build, those not built here too, reads as a shell's command line: the path's
  # ( cuts none (a command not made VERBATIM would leave it bare).
  ninja -C "$copy/build" -t commands all >"$copy.commands"
  sh -n "$copy.commands" 2>&1 || fail "under $parent a command of the build is no shell command line (above)"
  # The steps whose command lines carry the path: every resource compiled (rcc, lrelease and its
  # filter, whichever step makes them), moc, gzip.
  steps=(quorvane_core_autogen compressed_documents)
  while IFS= read -r step; do steps+=("$step"); done \
    < <(ninja -C "$copy/build" -t targets all | sed -n 's|^\(.*/qrc_[^/]*\.cpp\): .*|\1|p' | grep -v '^/')
  (( ${#steps[@]} > 2 )) || fail "under $parent the build compiles no resources"
  if ! ninja -C "$copy/build" -j 4 "${steps[@]}" >"$copy.build.log" 2>&1; then
    cat "$copy.build.log"; fail "the build under $parent fails"
  fi
  ! grep -v '^\[[0-9]*/[0-9]*\] ' "$copy.build.log" | grep -v '^ninja: ' | grep . \
    || fail "the build under $parent prints the lines above"
  [[ -s $copy/build/resources/translations/quorvane_fr.qm ]] || fail "under $parent no translation was compiled"
  [[ -s $copy/build/resources/compressed/quorvane.1.gz ]] || fail "under $parent the manual page was not compressed"
  echo "configured and built: $parent"
done
echo "the tree configures and builds whole wherever it lies, or is refused at once with the reason"
