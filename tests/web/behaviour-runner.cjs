// Runs the behaviour test's page in a browser: its GoogleTest output goes to the console and
// on to ours, and the page says at its end whether every test passed. The page asks us for
// screenshots of its controls, which only the browser's driver can take, and reads what its
// controls are to screen readers through axe-core, which is put into the page before it runs.
// Usage: node behaviour-runner.cjs chromium|firefox behaviour.html
'use strict';
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const {launch} = require('./browsers.cjs');

const [browserName, pagePath] = process.argv.slice(2);

async function run() {
    const {page, stop} = await launch(browserName);
    try {
        let scriptError = null;
        page.on('console', message => console.log(message.text()));
        page.on('pageerror', error => {
            console.log(`script error: ${error.stack}`);
            scriptError = error;
        });
        // Within the viewport: a capture beyond it resizes the viewport for the moment, and the
        // page, which follows its viewport, would move its window away from the clip.
        await page.exposeFunction('tueftelmondScreenshot', (x, y, width, height) =>
            page.screenshot({clip: {x, y, width, height}, encoding: 'base64', captureBeyondViewport: false}));
        await page.exposeFunction('tueftelmondActivate', () => page.mouse.click(1, 1));
        await page.evaluateOnNewDocument(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
        await page.goto(pathToFileURL(path.resolve(pagePath)).href);
        await page.waitForFunction(() => window.tueftelmondTestsPassed !== undefined, {timeout: 240000});
        if (scriptError) throw scriptError;
        return await page.evaluate(() => window.tueftelmondTestsPassed);
    } finally {
        await stop();
    }
}

run().then(passed => {
    console.log(`${browserName}: the behaviour test ${passed ? 'passed' : 'failed'}`);
    process.exitCode = passed ? 0 : 1;
}, error => {
    console.log(`${browserName}: the behaviour test did not run to its end: ${error.stack}`);
    process.exitCode = 1;
});
