#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that each file sits where desktops look
# for it and passes its format's validator.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=de.tueftelmond.didoderuvod
for file in bin/Didoderuvod share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
        share/icons/hicolor/scalable/apps/$id.svg share/man/man6/Didoderuvod.6 \
        share/doc/tueftelmond/copyright; do
    [[ -f "$prefix/$file" ]] || fail "not installed: $file"
done
[[ -x "$prefix/bin/Didoderuvod" ]] || fail "the program is not executable"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo file"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(entry Name)" == "Tüftelmond" ]] || fail "Name is '$(entry Name)'"
[[ "$(entry Categories)" == "Game;LogicGame;" ]] || fail "Categories is '$(entry Categories)'"
[[ -x "$prefix/bin/$(entry Exec)" ]] || fail "Exec names no installed program"
[[ "$(entry Icon)" == "$id" ]] || fail "Icon is '$(entry Icon)'"
file "$prefix/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32' || fail "the 32x32 icon is not 32 by 32"
grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no MIT licence"
cmp -s "$prefix/share/doc/tueftelmond/copyright" "$(dirname "$0")/../../LICENSE" || fail "copyright is not the licence"
echo "install: passed"
