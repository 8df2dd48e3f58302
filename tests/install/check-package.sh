#!/usr/bin/env bash
# Builds the Debian package of the build, as `make package` does but into a temporary folder (so
# that it never meets a package being made in the build folder), and has lintian judge it the way
# a distribution would: any error or warning fails. Skipped (77) where lintian is not installed.
# Usage: check-package.sh <build folder>
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps.sh installs it)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(find "$work" -maxdepth 1 -name 'quorvane_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"

# Root runs are what CI does; lintian's remark about them is no finding.
status=0
lintian --fail-on error,warning --display-level ">=info" "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (above)"

# Qt's own texts in the chosen language come from a package that nothing else pulls in.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n || fail "Recommends does not name qt6-translations-l10n"
echo "package built and accepted by lintian: $(basename "$deb")"
