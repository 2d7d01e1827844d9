#!/usr/bin/env bash
# Builds the Debian package and checks it as a distribution would: the desktop entry, the AppStream
# data, lintian, the manual pages, then installs it, runs the installed programs and removes it.
# Usage: bash tools/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
bash tools/ensure-packages.sh dpkg-dev fakeroot lintian appstream desktop-file-utils xdg-utils \
    man-db file
cmake --build "$build_dir" --target package
deb=$(ls -t "$build_dir"/tallix_*.deb | head -n 1)
echo "== $deb"

desktop-file-validate packaging/tallix.desktop
appstreamcli validate --no-net "$build_dir"/packaging/org.tallix.tallix.metainfo.xml
lintian --fail-on error,warning "$deb"
for page in "$build_dir"/packaging/*.1.gz; do
    # man -l warns on stderr about any formatting problem; treat a warning as a failure.
    problems=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null || true)
    [ -z "$problems" ] || { echo "$page: $problems"; exit 1; }
done

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb" >/dev/null
trap 'apt-get remove -y -qq tallix >/dev/null || true' EXIT
tallix-cli --version
QT_QPA_PLATFORM=offscreen tallix-cli solve tests/data/print/solved-12x12.sum >/dev/null
# render loads the installed drawing module.
picture=$(mktemp --suffix=.png)
QT_QPA_PLATFORM=offscreen tallix-cli render tests/data/print/solved-12x12.sum "$picture"
file "$picture" | grep -q "PNG image data" || { echo "render wrote no PNG"; exit 1; }
rm -f "$picture"
# The desktop entry must be the default handler of puzzle files once installed.
update-desktop-database -q /usr/share/applications 2>/dev/null || true
default=$(XDG_DATA_DIRS=/usr/share xdg-mime query default application/x-tallix-puzzle)
[ "$default" = "tallix.desktop" ] || { echo "default for .sum files: '$default'"; exit 1; }
test -f /usr/share/man/man1/tallix-cli.1.gz
apt-get remove -y -qq tallix >/dev/null
trap - EXIT
! test -e /usr/bin/tallix-cli
echo "package checks passed"
