#!/usr/bin/env bash
# bench/web/run.sh [build folder] [runs] [more pages]: the page's size and start-up against the
# floor page, in headless Chromium; more pages, such as an older build of the page, take their
# turns in the same rounds. puppeteer-core comes from the tests' lock file, into the build folder.
set -euo pipefail
build=${1:-build/web}
runs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
modules=$build/tests/web
if [[ ! -d $modules/node_modules/puppeteer-core ]]; then
    mkdir -p "$modules"
    cp "$here/../../tests/web/package.json" "$here/../../tests/web/package-lock.json" "$modules/"
    npm ci --no-audit --no-fund --prefix "$modules"
fi
NODE_PATH=$(cd "$modules" && pwd)/node_modules node "$here/startup.cjs" "$build/Didoderuvod.html" "$here/floor.html" "$runs" "${@:3}"
