#!/usr/bin/env bash
# The tree wherever a file manager puts it. Copies under a folder holding every ASCII sign the build
# accepts and a blank, and under one holding letters outside Latin-1, each configured by the
# Makefile and then as the build was: the same tests and the same build steps as the build itself,
# every command a shell command line, the steps that carry the tree's path built (resource compiler
# and the compile of its output, translations, moc, gzip) with no unexplained line in their log, the
# laptop-screen test's platform finding its screen file, and a second run of the same steps with
# nothing left to do. Then copies under a folder
# holding one sign of each kind the build cannot carry (a quote of either kind, $, &, =, #, a colon,
# a tab, a byte that is no UTF-8 or a letter written long, brackets, ;, * and ?, |, <, \): configure,
# by CMake itself and by the Makefile's preset step, and a build folder under such a name, are each
# refused at once by the one sentence that names the path and the sign, before anything is
# generated; so are both when reached through a symbolic link of an accepted name.
# Usage: check-path-copy.sh <source folder> <build folder>
set -euo pipefail
source=$1
build=$2
work=$(cd "$(mktemp -d)" && pwd -P)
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

copy_tree() {
  mkdir -p "$1"
  local rel excludes=(--exclude=./.git --exclude=./.cache --exclude=./build --exclude='./build-*')
  rel=$(realpath --relative-to="$source" "$build")
  [[ $rel == ..* ]] || excludes+=("--exclude=./$rel")
  # (tar reads a \ of a name given it as an escape: the copy is unpacked in its own folder.)
  tar -C "$source" "${excludes[@]}" -cf - . | (cd "$1" && tar -xf -)
}
configure() { cmake -S "$1" -B "$2" -G "$generator" --no-warn-unused-cli "${settings[@]}"; }
# The Makefile's configure step in the tree $1 (its packages taken as installed), as a make of its
# own, whatever make runs this test.
make_configure() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C "$1" -o deps configure; }

# --- Accepted: the whole build carries the path.
accepted=('a-b_c.d+e,f@g%h(i)j!k~l m' 'Jürgen Ωμέγα 项目')
for parent in "${accepted[@]}"; do
  copy="$work/$parent/quorvane"
  echo "--- $copy"
  copy_tree "$copy"
  export CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1
  # The README's way first (the Makefile's check and its preset), then the build's own settings.
  make_configure "$copy" >"$copy.make.log" 2>&1 || { cat "$copy.make.log"; fail "make configure under $parent fails"; }
  ! grep . "$copy.make.log" || fail "make configure under $parent prints the lines above"
  [[ -f $copy/build/build.ninja ]] || fail "make configure under $parent generates no build"
  rm -rf "$copy/build"
  configure "$copy" "$copy/build" >"$copy.configure.log" 2>&1 \
    || { cat "$copy.configure.log"; fail "configure under $parent fails"; }
  ! grep -q 'CMake Warning' "$copy.configure.log" || { cat "$copy.configure.log"; fail "configure under $parent warns"; }
  got=$(tests_of "$copy/build")
  [[ $got == "$expected_tests" ]] || fail "under $parent the build has $got tests instead of $expected_tests"
  got=$(steps_of "$copy/build")
  [[ $got == "$expected_steps" ]] || fail "under $parent the build has $got steps instead of $expected_steps"
  # Every command of the build, those not built here too, reads as a shell's command line: the path's
  # ( cuts none (a command not made VERBATIM would leave it bare).
  ninja -C "$copy/build" -t commands all >"$copy.commands"
  sh -n "$copy.commands" 2>&1 || fail "under $parent a command of the build is no shell command line (above)"
  # The steps whose command lines carry the path and that need no library built first: every
  # resource compiled (rcc, lrelease and its filter, whichever step makes them) and its object
  # compiled, moc, gzip.
  steps=(quorvane_core_autogen compressed_documents)
  while IFS= read -r step; do steps+=("$step"); done \
    < <(ninja -C "$copy/build" -t targets all | sed -n 's|^\(.*/qrc_[^/]*\.cpp\(\.o\)\{0,1\}\): .*|\1|p' | grep -v '^/')
  (( ${#steps[@]} > 4 )) || fail "under $parent the build compiles no resources"
  if ! ninja -C "$copy/build" -j 4 "${steps[@]}" >"$copy.build.log" 2>&1; then
    cat "$copy.build.log"; fail "the build under $parent fails"
  fi
  ! grep -v '^\[[0-9]*/[0-9]*\] ' "$copy.build.log" | grep -v '^ninja: ' | grep . \
    || fail "the build under $parent prints the lines above"
  [[ -s $copy/build/resources/translations/quorvane_fr.qm ]] || fail "under $parent no translation was compiled"
  [[ -s $copy/build/resources/compressed/quorvane.1.gz ]] || fail "under $parent the manual page was not compressed"
  # A second run has nothing to do: the dependency lists Ninja reads back (moc's among them) name the
  # files as they are. (The check of the globbed folders runs every time, and finds them unchanged.)
  ninja -C "$copy/build" "${steps[@]}" >"$copy.again.log" 2>&1 || { cat "$copy.again.log"; fail "the second build under $parent fails"; }
  if grep -v -e '^ninja: Entering directory' -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' "$copy.again.log" \
       | grep -vx 'ninja: no work to do\.' | grep .; then
    fail "under $parent a second build of the same steps does the work above again"
  fi
  # The laptop-screen test's screen file, found by the platform string and working folder the copy
  # gives that test (run by this build's own test program, which the copy has not built).
  [[ -x $build/tests/app_tests ]] || fail "the build has no app_tests to run the laptop-screen test under $parent with"
  laptop=()
  while IFS= read -r line; do laptop+=("$line"); done < <(cd "$copy/build" \
    && ctest -N --show-only=json-v1 -R '^app_laptop_screen$' | python3 -c '
import json, sys
test = json.load(sys.stdin)["tests"][0]
props = {p["name"]: p["value"] for p in test["properties"]}
print(props["WORKING_DIRECTORY"])
for setting in props["ENVIRONMENT"]:
    print(setting)')
  (( ${#laptop[@]} > 1 )) || fail "under $parent the copy has no laptop-screen test"
  (cd "${laptop[0]}" && env "${laptop[@]:1}" "$build/tests/app_tests" --gtest_filter='OnALaptopScreenPlatform.*') \
    >"$copy.laptop.log" 2>&1 || { cat "$copy.laptop.log"; fail "under $parent the laptop-screen test has not its screen"; }
  # (A filter that selects no test passes too.)
  grep -q '^\[  PASSED  \] [1-9]' "$copy.laptop.log" || { cat "$copy.laptop.log"; fail "under $parent no laptop-screen test ran"; }
  echo "configured, built and up to date: $parent"
done
accepted_copy="$work/${accepted[0]}/quorvane"

# --- Refused: one name for each kind of sign, and the sign as the sentence shows it. CMake itself
# reads a \ in a path as a /, so that only the Makefile's check sees it.
refused=("it's" 'say "hi"' '$HOME' 'R&D' 'x=y' 'c#' 'a:b' $'a\tb' $'a\xffb' $'a\xc0\xafb' 'w[x]' 'a]b' 'a;b'
         'a*b' 'a?b' 'a|b' '<a>' 'a\b')
signs=("'" '"' '$' '&' '=' '#' ':' '\t' '\xFF' '\xC0' '[' ']' ';' '*' '?' '|' '<' '\')
# The log holds the one sentence for the path, whole on its line, and no other error.
refused_by_rule() {  # <log> <path> <source tree|build folder> <sign>
  local sentence="   $2: the path of the $3 holds \"$4\", which the build cannot carry: move the $3 to a path without it."
  LC_ALL=C grep -qxF -- "$sentence" "$1" && [[ $(LC_ALL=C grep -c 'CMake Error' "$1") == 1 ]]
}
for i in "${!refused[@]}"; do
  parent=${refused[$i]}
  sign=${signs[$i]}
  copy="$work/$parent/quorvane"
  echo "--- $copy" | LC_ALL=C cat -v
  copy_tree "$copy"
  routes=(make)
  [[ $sign == '\' ]] || routes+=(cmake build-folder)
  for route in "${routes[@]}"; do
    log="$work/$i.$route.log"
    case $route in
      make) folder=$copy/build; what="source tree"
            if make_configure "$copy" >"$log" 2>&1; then cat "$log"; fail "make configure under $parent passes"; fi ;;
      cmake) folder=$copy/build; what="source tree"
             if configure "$copy" "$folder" >"$log" 2>&1; then fail "configure under $parent passes"; fi ;;
      build-folder) folder="$work/$parent/build"; what="build folder"
                    if configure "$accepted_copy" "$folder" >"$log" 2>&1; then fail "a build folder under $parent is configured"; fi ;;
    esac
    path=$copy
    [[ $route != build-folder ]] || path=$folder
    refused_by_rule "$log" "$path" "$what" "$sign" \
      || { LC_ALL=C cat -v "$log"; fail "$route under $parent is not refused by the one sentence"; }
    [[ ! -e $folder/build.ninja && ! -e $folder/Makefile ]] || fail "$route under $parent generated a build before refusing"
  done
  echo "refused at once: $sign"
done

# --- Reached through a symbolic link of an accepted name, a folder is judged by its own name too,
# which the tools that resolve links write (moc's lists of dependencies, read back by Ninja): the
# tree and a build folder under a link to the copy under it's are refused, by the sentence naming
# the path the link leads to.
ln -s "$work/it's" "$work/linked"
copy="$work/linked/quorvane"
real="$work/it's/quorvane"
echo "--- $copy"
rm -rf "$copy/build" "$work/it's/build"
log="$work/linked.make.log"
# (The user's shell names the folder by the link, as cd leaves it.)
if (cd "$copy" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -o deps configure) >"$log" 2>&1; then
  cat "$log"; fail "make configure under a link to it's passes"
fi
refused_by_rule "$log" "$real" "source tree" "'" || { cat "$log"; fail "make configure under a link to it's is not refused by the one sentence"; }
log="$work/linked.cmake.log"
if configure "$copy" "$copy/build" >"$log" 2>&1; then fail "configure under a link to it's passes"; fi
refused_by_rule "$log" "$real" "source tree" "'" || { cat "$log"; fail "configure under a link to it's is not refused by the one sentence"; }
log="$work/linked.build-folder.log"
if configure "$accepted_copy" "$work/linked/build" >"$log" 2>&1; then fail "a build folder under a link to it's is configured"; fi
refused_by_rule "$log" "$work/it's/build" "build folder" "'" \
  || { cat "$log"; fail "a build folder under a link to it's is not refused by the one sentence"; }
[[ ! -e $copy/build/build.ninja && ! -e "$work/it's/build/build.ninja" ]] || fail "a build was generated under a link to it's"
echo "refused at once through a link"
echo "the tree configures, builds and stays built wherever it lies, or is refused at once with the reason"
