#!/usr/bin/env bash
# Checks of the Debian package. `build` makes it into PACKAGE_DIR as `make package` does; each
# other step checks that build:
#   package-test.sh build|lintian|hardening|contents|start|autopkgtest PACKAGE_DIR
set -euo pipefail
step=$1
packages=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/e2e/x-session.sh"

deb=$packages/tueftelmond_1.0_$(dpkg --print-architecture).deb
changes=$packages/tueftelmond_1.0_$(dpkg --print-architecture).changes
tree=$packages/tueftelmond-1.0
[[ $step == build || -f $deb ]] || fail "no package at $deb"

build() {
    rm -rf "$packages"
    "$source_dir/scripts/build-package" "$packages" 4 >"$scratch/build.log" 2>&1 ||
        fail "the package build failed: $(tail -n 30 "$scratch/build.log")"
    [[ -f $deb ]] || fail "the build made no $(basename "$deb"): $(ls "$packages")"
    echo "built $(basename "$deb")"
}

# Every tag counts, informational and pedantic ones too; an override needs its reason.
lintian_tags() {
    local tags
    # lintian leaves files in the temporary folder; they go with the scratch folder. Not so for
    # every step: autopkgtest's apt, running as its own user, cannot read that folder.
    tags=$(TMPDIR=$scratch lintian -I -E --pedantic "$changes" 2>"$scratch/lintian.log") ||
        fail "lintian failed: $tags $(cat "$scratch/lintian.log")"
    [[ -z $tags ]] || fail "lintian reports:"$'\n'"$tags"
    echo "ok: lintian -I -E --pedantic reports nothing"
}

# The flags must come from dpkg-buildflags, and every object file is compiled with them.
hardening() {
    local program=$scratch/root/usr/games/Didoderuvod
    local commands=$tree/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/compile_commands.json
    dpkg-deb -x "$deb" "$scratch/root"
    [[ -f $commands ]] || fail "the package build left no $commands"
    local flag unhardened
    for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2; do
        unhardened=$(grep '"command"' "$commands" | grep -v -c -- "$flag" || true)
        [[ $unhardened == 0 ]] || fail "$unhardened compile commands lack $flag"
    done
    echo "ok: all $(grep -c '"command"' "$commands") compile commands have -fstack-protector-strong and -D_FORTIFY_SOURCE=2"
    # Control-flow protection needs start files that Debian 12's glibc does not build with it.
    hardening-check --nocfprotection "$program" || fail "hardening-check failed"
    readelf -d "$program" | grep -E 'RPATH|RUNPATH' && fail "the program has a run path"
    echo "ok: no RPATH or RUNPATH"
}

field() { dpkg-deb -f "$deb" "$1"; }

contents() {
    expect_equal "package name" "$(field Package)" "tueftelmond"
    expect_equal "section" "$(field Section)" "games"
    expect_equal "recommends" "$(field Recommends)" "qt6-wayland"
    grep -q '^[^<]* <[^@>]*@[^@>]*>$' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"
    local depends needed
    depends=$(field Depends)
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
        grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    echo "ok: Depends: $depends"

    local listing path
    listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
    for path in ./usr/games/Didoderuvod ./usr/share/man/man6/Didoderuvod.6.gz \
            ./usr/share/applications/de.tueftelmond.didoderuvod.desktop \
            ./usr/share/metainfo/de.tueftelmond.didoderuvod.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/de.tueftelmond.didoderuvod.svg \
            ./usr/share/doc/tueftelmond/copyright ./usr/share/doc/tueftelmond/changelog.gz; do
        grep -qx -- "$path" <<<"$listing" || fail "the package lacks $path"
    done
    grep -q '^\./usr/bin/' <<<"$listing" && fail "the package has files in /usr/bin"
    echo "ok: contents"

    dpkg-deb -x "$deb" "$scratch/root"
    head -n 1 "$scratch/root/usr/share/doc/tueftelmond/copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not machine-readable"
    local page
    page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$scratch/root/usr/share/man/man6/Didoderuvod.6.gz" 2>&1)
    grep -q '^DIDODERUVOD(6)' <<<"$page" || fail "the manual page does not render: $page"
    for section in BEZEICHNUNG TASTEN OPTIONEN EXIT-STATUS LIZENZ; do
        grep -qx "$section" <<<"$page" || fail "the manual page has no section $section"
    done
    echo "ok: copyright in DEP-5 form, manual page"
}

# The program from the unpacked package, started as the desktop entry starts it.
start() {
    dpkg-deb -x "$deb" "$scratch/root"
    start_x_session
    PATH=$scratch/root/usr/games:$PATH start_program Didoderuvod
    close_main_window
}

# autopkgtest's null runner installs the package on this very machine and runs the package's
# own tests there, so it runs only as root and only when the package is not installed already;
# the package is removed again afterwards.
run_autopkgtest() {
    if [[ $(id -u) -ne 0 ]]; then
        echo "SKIP: autopkgtest installs the package and needs root"
        exit 77
    fi
    # Two suites at once would install and remove the one package under each other's feet.
    exec 9>/run/lock/tueftelmond-autopkgtest.lock
    flock --wait 900 9 || fail "another autopkgtest of tueftelmond held the lock for 15 minutes"
    if dpkg-query -W -f='${Status}' tueftelmond 2>/dev/null | grep -q installed; then
        echo "SKIP: tueftelmond is installed on this machine; autopkgtest would replace it"
        exit 77
    fi
    trap 'apt-get -o DPkg::Lock::Timeout=600 purge -y -q tueftelmond >/dev/null 2>&1 || true; stop_started' EXIT
    autopkgtest --no-built-binaries "$deb" "$tree/" -- null >"$scratch/autopkgtest.log" 2>&1 ||
        fail "autopkgtest failed: $(tail -n 40 "$scratch/autopkgtest.log")"
    grep -qE '^smoke +PASS$' "$scratch/autopkgtest.log" ||
        fail "the smoke test did not pass: $(tail -n 20 "$scratch/autopkgtest.log")"
    echo "ok: autopkgtest smoke PASS"
}

case $step in
    build) build ;;
    lintian) lintian_tags ;;
    hardening) hardening ;;
    contents) contents ;;
    start) start ;;
    autopkgtest) run_autopkgtest ;;
    *) fail "unknown step $step" ;;
esac
echo "package $step: passed"
