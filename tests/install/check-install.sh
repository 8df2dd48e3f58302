#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop needs of it: the tree, the
# manual page opens with `man`, the menu entry and the file types are valid, the file types name
# the recordings, and the installed program finds its own files (a new user is seeded from them)
# and hands a file to its running instance. Usage: check-install.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
data=$usr/share/quorvane
# The files the program cannot do without (the list the install step and the package test read too).
while IFS= read -r f; do
  [[ -z $f || $f == '#'* ]] && continue
  [ -e "$usr/$f" ] || fail "not installed: $f"
done <"$(dirname "$0")/installed-files.txt"
[ -d "$data/help" ] || fail "no help folder"
sample=$(find "$data/Initialisation Files" -name '*.vld' | head -n 1)
[ -n "$sample" ] || fail "no sample recording installed"

# The manual page: `man` finds it under the installed prefix and renders it without complaint.
page=$(MANPATH=$usr/share/man man -w quorvane) || fail "man does not find the manual page"
[ "$page" = "$usr/share/man/man1/quorvane.1.gz" ] || fail "man finds $page instead of the installed page"
complaints=$(MANPATH=$usr/share/man MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings quorvane 2>&1 >"$work/manual.txt") \
  || fail "man cannot render the manual page"
[ -z "$complaints" ] || fail "the manual page has faults: $complaints"
grep -q IGNORE "$work/manual.txt" || fail "the rendered manual page lacks its options"

desktop-file-validate "$usr/share/applications/quorvane.desktop" || fail "desktop entry invalid"
xmllint --noout "$usr/share/mime/packages/quorvane.xml" || fail "MIME types not well formed"
cp -r "$usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -q 'application/x-quorvane-recording:\*\.vld' "$work/mime/globs2" || fail "*.vld has no type"
grep -q 'application/x-quorvane-interruption-recording:\*\.itd' "$work/mime/globs2" || fail "*.itd has no type"

# A new user on a desktop of their own: per-user folders and the instance socket in the work folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$usr/bin/quorvane" "$sample" >"$work/first.log" 2>&1 &
pid=$!
seeded=$XDG_DATA_HOME/Quorvane/qvane.ini
for _ in $(seq 1 300); do
  [ -f "$seeded" ] && ls "$XDG_RUNTIME_DIR"/* >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/first.log" >&2; fail "the installed program ended"; }
  sleep 0.1
done
[ -f "$seeded" ] || fail "the new user was not seeded from the installed Initialisation Files"
cmp -s "$seeded" "$data/Initialisation Files/qvane.ini" || fail "the seeded settings differ from the installed ones"

# A second start (what a double-click in a file manager runs) hands its file over and ends.
timeout 20 "$usr/bin/quorvane" "$sample" >"$work/second.log" 2>&1 || { cat "$work/second.log" >&2; fail "the second start did not hand its file over"; }
kill -0 "$pid" 2>/dev/null || fail "the running program ended after the hand-over"
echo "installed tree, desktop entry, file types and start-up checked"
