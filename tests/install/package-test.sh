#!/usr/bin/env bash
# Builds the Debian package, checks its fields and contents, unpacks it into a throwaway root
# and starts the unpacked program once under Xvfb.
set -euo pipefail
build=$1
source "$(dirname "$0")/../e2e/x-session.sh"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$scratch/cpack.log")"
deb=$(ls "$scratch"/package/tueftelmond_*_*.deb)
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
expect_equal "package name" "$(field Package)" "tueftelmond"
expect_equal "section" "$(field Section)" "games"
grep -q '<.*@.*>' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Every dependency must name a real package: this machine runs the program, so each is here.
for package in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//' | tr -d ' '); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        fail "Depends names $package, which is not an installed package"
done
echo "ok: Depends: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/Didoderuvod ./usr/share/applications/de.tueftelmond.didoderuvod.desktop \
        ./usr/share/metainfo/de.tueftelmond.didoderuvod.metainfo.xml \
        ./usr/share/icons/hicolor/scalable/apps/de.tueftelmond.didoderuvod.svg \
        ./usr/share/doc/tueftelmond/copyright; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "ok: contents"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
start_x_session
start_program "$root/usr/bin/Didoderuvod"
close_main_window
echo "package: passed"
