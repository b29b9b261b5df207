// The page's cost: its size, and its time from navigation until the form stands (the window
// placed, its four fields and two buttons in it), against the hand-written floor page, in one
// headless Chromium, the pages taking turns round after round. Medians, and the median of each
// round's ratio to the floor's run in the same round. For a page with WebAssembly, the time is
// split where the module's bytes are asked for (loading: up to the script reading its first
// base64, then unpacking what it holds and running the program's script until it asks for the
// module), where it is compiled and instantiated (instantiation), and the rest until the form
// stands (main).
// Usage: node startup.cjs Didoderuvod.html floor.html runs [more pages to compare]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {pathToFileURL} = require('url');
const {launch} = require('../../tests/web/browsers.cjs');

const [pagePath, floorPath, runsText, ...otherPaths] = process.argv.slice(2);
const runs = Number(runsText || 15);

// Runs in the page before anything of its own: notes, with performance.now() (from the
// navigation's start), when the module is handed to the compiler, when its instance exists,
// and, through a mutation observer, the first moment the form stands.
function watchTheStart() {
    const at = {};
    window.startTimes = at;
    const note = name => {
        if (at[name] === undefined) at[name] = performance.now();
    };
    const noteFirst = (owner, name, point) => {
        const original = owner[name];
        if (typeof original !== 'function') return;
        owner[name] = function (...args) {
            note(point);
            return original.apply(this, args);
        };
    };
    noteFirst(Uint8Array, 'fromBase64', 'unpacking');
    noteFirst(window, 'atob', 'unpacking');
    if (typeof WebAssembly === 'object') {
        const {Module, Instance, instantiate} = WebAssembly;
        WebAssembly.Module = function (bytes) {
            note('loaded');
            return new Module(bytes);
        };
        WebAssembly.Instance = function (module, imports) {
            note('loaded');
            const instance = new Instance(module, imports);
            note('instantiated');
            return instance;
        };
        WebAssembly.instantiate = (...args) => {
            note('loaded');
            return instantiate(...args).then(result => {
                note('instantiated');
                return result;
            });
        };
    }
    const standing = () => {
        const frame = document.querySelector('.window');
        return frame && !frame.hidden && frame.style.left !== '' &&
               frame.querySelectorAll('.client input').length === 4 &&
               document.getElementById('BitBtnLosGehts') && document.getElementById('BitBtnInformation');
    };
    new MutationObserver(() => {
        if (at.ready === undefined && standing()) note('ready');
    }).observe(document, {subtree: true, childList: true, attributes: true});
}

async function timeOnce(browser, file) {
    const page = await browser.newPage();
    try {
        await page.evaluateOnNewDocument(watchTheStart);
        await page.goto(pathToFileURL(path.resolve(file)).href);
        await page.waitForFunction(() => window.startTimes.ready !== undefined, {timeout: 30000});
        return await page.evaluate(() => window.startTimes);
    } finally {
        await page.close();
    }
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = value => value.toFixed(1);

function weigh(file) {
    const bytes = fs.readFileSync(file);
    const gzipped = zlib.gzipSync(bytes, {level: 9}).length;
    console.log(`${path.basename(file)}: ${bytes.length} bytes (${(bytes.length / 1024).toFixed(1)} KiB), ` +
                `gzip -9 ${gzipped} bytes (${(gzipped / 1024).toFixed(1)} KiB)`);
}

function report(file, times, floorTimes) {
    const ready = times.map(at => at.ready);
    const floor = floorTimes.map(at => at.ready);
    const width = Math.max(...[pagePath, floorPath, ...otherPaths].map(other => path.basename(other).length));
    let line = `  ${path.basename(file).padEnd(width)} ${ms(median(ready))} ms ` +
               `(min ${ms(Math.min(...ready))}, max ${ms(Math.max(...ready))})`;
    if (file !== floorPath) {
        line += `, ratio of medians ${(median(ready) / median(floor)).toFixed(2)}, ` +
                `median of paired ratios ${median(ready.map((value, round) => value / floor[round])).toFixed(2)}`;
    }
    console.log(line);
    if (times.every(at => at.unpacking !== undefined && at.loaded !== undefined && at.instantiated !== undefined)) {
        console.log(`  ${''.padEnd(width)} loading ${ms(median(times.map(at => at.loaded)))} ms ` +
                    `(to the script ${ms(median(times.map(at => at.unpacking)))}, ` +
                    `unpacking ${ms(median(times.map(at => at.loaded - at.unpacking)))}), ` +
                    `instantiation ${ms(median(times.map(at => at.instantiated - at.loaded)))} ms, ` +
                    `main ${ms(median(times.map(at => at.ready - at.instantiated)))} ms`);
    }
}

async function main() {
    const pages = [pagePath, ...otherPaths, floorPath];
    pages.forEach(weigh);
    const {browser, stop} = await launch('chromium');
    try {
        for (const file of pages) await timeOnce(browser, file);
        const times = new Map(pages.map(file => [file, []]));
        for (let run = 0; run < runs; ++run) {
            for (const file of pages) times.get(file).push(await timeOnce(browser, file));
        }
        console.log(`navigation to the form standing, medians of ${runs} interleaved rounds ` +
                    '(the split: medians of each part):');
        for (const file of pages) report(file, times.get(file), times.get(floorPath));
    } finally {
        await stop();
    }
}

main().catch(error => {
    console.error(error.stack);
    process.exitCode = 1;
});
