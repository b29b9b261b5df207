// The page's cost: its size, and its time from navigation until an exchange is possible (the
// window placed, with the start button and its handler in it), against the hand-written floor
// page, in one headless Chromium, the two interleaved. Medians.
// Usage: node startup.cjs Didoderuvod.html floor.html runs
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {pathToFileURL} = require('url');
const {launch} = require('../../tests/web/browsers.cjs');

const [pagePath, floorPath, runsText] = process.argv.slice(2);
const runs = Number(runsText || 15);

// The first moment the window stands in its place with the button in it, seen by a mutation
// observer from the navigation's very start.
function watchForReady() {
    const ready = () => {
        const frame = document.querySelector('.window');
        return frame && !frame.hidden && frame.style.left !== '' &&
               document.getElementById('BitBtnLosGehts');
    };
    new MutationObserver(() => {
        if (window.readyAt === undefined && ready()) window.readyAt = performance.now();
    }).observe(document, {subtree: true, childList: true, attributes: true});
}

async function timeOnce(browser, file) {
    const page = await browser.newPage();
    try {
        await page.evaluateOnNewDocument(watchForReady);
        await page.goto(pathToFileURL(path.resolve(file)).href);
        await page.waitForFunction(() => window.readyAt !== undefined, {timeout: 30000});
        return await page.evaluate(() => window.readyAt);
    } finally {
        await page.close();
    }
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
    const bytes = fs.readFileSync(pagePath);
    const gzipped = zlib.gzipSync(bytes, {level: 9}).length;
    console.log(`${path.basename(pagePath)}: ${bytes.length} bytes (${(bytes.length / 1024).toFixed(1)} KiB), ` +
                `gzip -9 ${gzipped} bytes (${(gzipped / 1024).toFixed(1)} KiB)`);
    const floorBytes = fs.statSync(floorPath).size;
    console.log(`${path.basename(floorPath)}: ${floorBytes} bytes`);

    const {browser, stop} = await launch('chromium');
    try {
        await timeOnce(browser, pagePath);
        await timeOnce(browser, floorPath);
        const times = {page: [], floor: []};
        for (let run = 0; run < runs; ++run) {
            times.page.push(await timeOnce(browser, pagePath));
            times.floor.push(await timeOnce(browser, floorPath));
        }
        const [page, floor] = [median(times.page), median(times.floor)];
        console.log(`navigation to first exchange possible, medians of ${runs} interleaved runs:`);
        console.log(`  Didoderuvod.html ${page.toFixed(1)} ms (min ${Math.min(...times.page).toFixed(1)}, max ${Math.max(...times.page).toFixed(1)})`);
        console.log(`  floor.html       ${floor.toFixed(1)} ms (min ${Math.min(...times.floor).toFixed(1)}, max ${Math.max(...times.floor).toFixed(1)})`);
        console.log(`  ratio ${(page / floor).toFixed(2)}`);
    } finally {
        await stop();
    }
}

main().catch(error => {
    console.error(error.stack);
    process.exitCode = 1;
});
