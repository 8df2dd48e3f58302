#!/usr/bin/env bash
# Builds the Debian package of the build and its source archive, as `make package` does but into a
# temporary folder (so that it never meets a package being made in the build folder): neither may
# print a CMake warning, and the source archive holds the project's files and nothing a packager's
# checkout keeps beside them, wherever the tree lies. Then lintian judges the package the way a distribution would: any
# error or warning fails. Only that part is skipped (77) where lintian is not installed.
# Usage: check-package.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# `make package` prints no CMake warning (such as a value cpack cannot read back as it was meant).
no_cmake_warning() {
  if grep -q 'CMake Warning' "$1"; then cat "$1" >&2; fail "$2 prints a CMake warning (above)"; fi
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
no_cmake_warning "$work/cpack.log" "cpack"
deb=$(find "$work" -maxdepth 1 -name 'quorvane_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"

# The source archive that goes with it: the licence, the README and the build files, and none of
# the build folders.
# Makes the source archive of the build folder $1 in the folder $2 and names it in $archive.
source_archive() {
  cpack --config "$1/CPackSourceConfig.cmake" -B "$2" >"$2.log" 2>&1 \
    || { cat "$2.log" >&2; fail "cpack could not build the source archive of $1"; }
  no_cmake_warning "$2.log" "cpack of the source archive of $1"
  archive=$(find "$2" -maxdepth 1 -name 'quorvane-*.tar.gz' | head -n 1)
  [ -n "$archive" ] || fail "cpack made no source archive of $1"
}
source_archive "$build" "$work/source"
listing=$(tar -tzf "$archive")
for file in COPYING README.md CMakeLists.txt Makefile .gitignore app/ProgramMain.cpp resources/linux/copyright; do
  grep -qx "quorvane-[0-9.]*/$file" <<<"$listing" || fail "the source archive lacks $file"
done
! grep -Eq '^[^/]+/(build[^/]*|\.git)(/|$)' <<<"$listing" || fail "the source archive holds a build folder or .git"

# The archive unpacked, with what a packager's checkout keeps beside the sources (an editor's index
# and its project settings, both ignored by .gitignore), configured without git and archived again:
# the same files, and neither of those.
tree="$work/unpacked-source/$(basename "$archive" .tar.gz)"
mkdir -p "$work/unpacked-source"
tar -xzf "$archive" -C "$work/unpacked-source"
mkdir -p "$tree/.cache/clangd/index"
echo index >"$tree/.cache/clangd/index/x"
echo settings >"$tree/CMakeLists.txt.user"
echo settings >"$tree/app/x.user"
cmake -S "$tree" -B "$tree/build" -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF \
  -DQUORVANE_BUILD_TOOLS=OFF >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; fail "the unpacked source archive does not configure"; }
no_cmake_warning "$work/configure.log" "configuring the unpacked source archive"
source_archive "$tree/build" "$work/again"
again_listing=$(tar -tzf "$archive")
! grep -E '/\.cache(/|$)|\.user$' <<<"$again_listing" || fail "the source archive holds ignored files (above)"
diff <(sort <<<"$listing") <(sort <<<"$again_listing") >&2 \
  || fail "the source archive made from the unpacked one holds other files (above)"

# The same source wherever the tree lies: copies of it under a folder named build (where build
# machines commonly work), under ~/.cache, under a path holding every sign the build accepts (regex
# characters among them) and under one holding letters outside Latin-1, each configured and archived
# by cpack run directly, hold the same files. All but the second are git checkouts (the check after
# cpack compares the archive with git's list), the second a plain tree (it compares with the tree's
# files).
# Puts a copy of the unpacked source at $1, a git checkout of its own when $2 is "git".
copy_source() {
  mkdir -p "$1"
  tar -C "$tree" --exclude=./build --exclude=./.cache --exclude='*.user' -cf - . \
    | tar -C "$1" -xf -
  if [[ $2 == git ]]; then
    git -C "$1" init -q
    git -C "$1" add -A
    git -C "$1" -c user.name=Packager -c user.email=packager@example.invalid commit -q -m "Source"
  fi
}
configure_copy() {
  cmake -S "$1" -B "$1/build" -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF \
    -DQUORVANE_BUILD_TOOLS=OFF >"$1.configure.log" 2>&1 \
    || { cat "$1.configure.log" >&2; fail "the copy $1 does not configure"; }
}
kind=git
command -v git >/dev/null || { echo "git is not installed: the copies are plain trees"; kind=plain; }
copies=("$work/build/src/quorvane" "$work/home/.cache/quorvane" "$work/a-b_c.d+e,f@g%h(i)j!k~l m/quorvane"
        "$work/Jürgen Ωμέγα 项目/quorvane")
kinds=("$kind" plain "$kind" "$kind")
for i in "${!copies[@]}"; do
  copy=${copies[$i]}
  copy_source "$copy" "${kinds[$i]}"
  configure_copy "$copy"
  source_archive "$copy/build" "$copy.archive"
  diff <(sort <<<"$listing") <(tar -tzf "$archive" | sort) >&2 \
    || fail "the source archive of the copy at $copy holds other files (above)"
done

# Untracked files whose names a list or a quoting would change ([ and ] alone, a quote, a backslash,
# a tab) and a plain file named build (which .gitignore's build/ does not take: it is no folder) are
# source like any other: in a checkout and in a plain tree, each is in the archive, which is accepted.
odd=('a[b.txt' 'c]d.txt' 'q"uote.txt' $'t\tab.txt' 'scripts/build')
for i in 0 1; do
  copy=${copies[$i]}
  for name in "${odd[@]}"; do echo odd >"$copy/$name"; done
  source_archive "$copy/build" "$copy.odd"
  odd_listing=$(tar --quoting-style=literal -tzf "$archive")
  for name in "${odd[@]}"; do
    grep -qxF "$(basename "$archive" .tar.gz)/$name" <<<"$odd_listing" \
      || fail "the source archive of $copy lacks $name"
  done
  for name in "${odd[@]}"; do rm "$copy/$name"; done
done
# A second build folder configured inside the tree, under a name .gitignore does not list, is no
# source: in a checkout and in a plain tree the archive is made without it.
for i in 0 1; do
  copy=${copies[$i]}
  cmake -S "$copy" -B "$copy/out" -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF \
    -DQUORVANE_BUILD_TOOLS=OFF >"$copy.out.log" 2>&1 \
    || { cat "$copy.out.log" >&2; fail "a second build folder inside $copy does not configure"; }
  source_archive "$copy/build" "$copy.second"
  diff <(sort <<<"$listing") <(tar -tzf "$archive" | sort) >&2 \
    || fail "the source archive of $copy with a second build folder inside holds other files (above)"
  rm -rf "$copy/out"
done
# A backslash CPack writes as a folder's /: the archive is refused, and its making says why.
copy=${copies[0]}
echo odd >"$copy/back\slash.txt"
rm -rf "$copy.slash" && mkdir -p "$copy.slash"
if cpack --config "$copy/build/CPackSourceConfig.cmake" -B "$copy.slash" >"$copy.slash.log" 2>&1; then
  cat "$copy.slash.log" >&2; fail "cpack made a source archive holding back/slash.txt for back\\slash.txt"
fi
grep -q 'CPack writes a \\ in a file name as a /, so that back\\slash.txt becomes' "$copy.slash.log" \
  || { cat "$copy.slash.log" >&2; fail "the refused archive does not say why it lacks back\\slash.txt"; }
rm "$copy/back\slash.txt"

# A source archive that lacks a file of the tree is not made, and its making names the file: in a
# checkout, a file git tracks although .gitignore keeps it out; in a plain tree, the archive made
# with one file taken out, checked again as cpack checks it.
if [[ $kind == git ]]; then
  copy=${copies[0]}
  echo notes >"$copy/app/Notes.user"
  git -C "$copy" add -f app/Notes.user
  rm -rf "$copy.short" && mkdir -p "$copy.short"
  if cpack --config "$copy/build/CPackSourceConfig.cmake" -B "$copy.short" >"$copy.short.log" 2>&1; then
    cat "$copy.short.log" >&2; fail "cpack made a source archive without a file git tracks"
  fi
  grep -A3 'It lacks these files' "$copy.short.log" | grep -qx '  *app/Notes.user' \
    || { cat "$copy.short.log" >&2; fail "the source archive's check does not name the file it lacks"; }
  [[ -z $(find "$copy.short" -maxdepth 1 -name 'quorvane-*.tar.gz') ]] || fail "the short source archive was left behind"
fi
copy=${copies[1]}
short="$work/short"
mkdir -p "$short" && tar -xzf "$archive" -C "$short"
top=$(basename "$archive" .tar.gz)
rm "$short/$top/resources/linux/copyright"
tar -C "$short" -czf "$short/$top.tar.gz" "$top"
cat >"$short/check.cmake" <<CHECK
include("$copy/build/CPackSourceConfig.cmake")
set(CPACK_PACKAGE_FILES "$short/$top.tar.gz")
include("\${CPACK_POST_BUILD_SCRIPTS}")
CHECK
if cmake -P "$short/check.cmake" >"$short.log" 2>&1; then
  cat "$short.log" >&2; fail "a source archive without resources/linux/copyright passes the check"
fi
grep -A3 'It lacks these files' "$short.log" | grep -qx '  *resources/linux/copyright' \
  || { cat "$short.log" >&2; fail "the check does not name the file the archive lacks"; }
[[ ! -e $short/$top.tar.gz ]] || fail "the short source archive was left behind"

command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh installs it)"; exit 77; }
# Root runs are what CI does; lintian's remark about them is no finding. Pedantic tags are shown but
# fail nothing: they change between lintian's releases.
status=0
lintian --fail-on error,warning --display-level ">=pedantic" "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (above)"

# Hardened as Debian's own packages are, whatever lintian's level of detail: immediate binding and
# a position-independent program, the stack protector and the checked string functions in use,
# and no compiler notes left in it.
unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
# The package holds what the installation does (the install test's list of files), its programs
# stripped of their symbols.
while IFS= read -r f; do
  [[ -z $f || $f == '#'* ]] && continue
  [ -e "$unpacked/usr/$f" ] || fail "the package lacks $f"
done <"$(dirname "$0")/installed-files.txt"
for p in "$unpacked"/usr/bin/*; do
  ! readelf -S -W "$p" | grep -q ' \.symtab ' || fail "$p in the package is not stripped"
done
program="$unpacked/usr/bin/quorvane"
readelf -d "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "the program is not linked with -z now"
readelf -d "$program" | grep -Eq '\(FLAGS_1\).*PIE' || fail "the program is not position-independent"
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail' <<<"$symbols" || fail "the program is built without the stack protector"
grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "the program is built without _FORTIFY_SOURCE"
! readelf -S -W "$program" | grep -q ' \.comment ' || fail "the program keeps its .comment section"
! grep -E '^[EWI]: .*hardening-' "$work/lintian.log" || fail "lintian reports hardening tags (above)"

# Anyone may pass it on: the licence is in the copyright file, the program's notices say so, and
# lintian's overrides (for the manual beside the program) are shipped.
copyright="$unpacked/usr/share/doc/quorvane/copyright"
grep -q '^License: GPL-3+' "$copyright" || fail "the copyright file grants no GPL-3+ licence"
! grep -qi 'all rights reserved' "$copyright" || fail "the copyright file still reserves all rights"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not name the GPL text"
grep -q 'GNU General Public License' "$unpacked/usr/share/doc/quorvane/README.md" \
  || fail "the users' README does not state the licence"
[ -f "$unpacked/usr/share/lintian/overrides/quorvane" ] || fail "lintian's overrides are not in the package"

# Recommends: Qt's own texts in the chosen language (a package that nothing else pulls in), the
# desktop's file types and menu, and a browser for the manual that needs no terminal (gnome-www-browser
# is provided by desktop browsers only; www-browser also by console ones, which Help does not use).
recommends=$(dpkg-deb -f "$deb" Recommends)
expected="qt6-translations-l10n, shared-mime-info, desktop-file-utils, firefox-esr | chromium | gnome-www-browser"
[[ $recommends == "$expected" ]] || fail "Recommends is \"$recommends\", not \"$expected\""
echo "package built and accepted by lintian: $(basename "$deb")"
