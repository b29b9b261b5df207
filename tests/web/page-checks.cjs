// The page as the web's own checkers see it: axe-core finds no violation on the window and on
// each box, in the light and the dark scheme; the title bars read (4.5:1, from their pixels).
// Usage: node page-checks.cjs chromium|firefox Didoderuvod.html
'use strict';
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');
const {launch, checker} = require('./browsers.cjs');
const {pixels, rectOf, contrast} = require('./pixels.cjs');

const [browserName, pagePath] = process.argv.slice(2);
const check = checker(browserName);
const deadline = {timeout: 10000};
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const windowShown = page => page.waitForFunction(() => document.querySelector('.window:not([hidden])'), deadline);
const openBox = page => page.waitForFunction(() => document.querySelector('dialog[open]'), deadline);
const noBox = page => page.waitForFunction(() => !document.querySelector('dialog[open]'), deadline);

async function noViolation(page, state) {
    if (!await page.evaluate(() => typeof axe !== 'undefined')) await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await axe.run(document)).violations.map(
        violation => `${violation.id}: ${violation.nodes.map(node => node.target.join(' ')).join(', ')}`));
    check.equal(`${state}: no axe violation`, violations, []);
}

// The caption's text on its bar: the background beside the caption, and the caption's pixel
// farthest from it.
async function titleBarReads(page, bar, state) {
    const barRect = await rectOf(page, `${bar} .titlebar`);
    const caption = await rectOf(page, `${bar} .titlebar .caption`);
    const area = {x: Math.round(barRect.left), y: Math.round(barRect.top),
                  width: Math.round(caption.right - barRect.left), height: Math.round(barRect.height)};
    const at = await pixels(page, area);
    const background = at(2, 2);
    let best = 1;
    for (let y = 0; y < area.height; ++y) {
        for (let x = Math.round(caption.left - barRect.left); x < area.width; ++x) {
            best = Math.max(best, contrast(at(x, y), background));
        }
    }
    check(`${state}: the title bar reads`, best >= 4.5, `${best.toFixed(2)}:1 on ${JSON.stringify(background)}`);
}

async function windowAndBoxes(page, scheme) {
    await noViolation(page, `${scheme}: the window`);
    await titleBarReads(page, '.window', `${scheme}: the window`);
    for (const [key, name] of [['Enter', 'the error box'], ['i', 'the information dialog']]) {
        await page.keyboard.press(key);
        await openBox(page);
        await noViolation(page, `${scheme}: ${name}`);
        await titleBarReads(page, 'dialog[open]', `${scheme}: ${name}`);
        await page.keyboard.press('Escape');
        await noBox(page);
    }
}

async function structure(page) {
    const seen = await page.evaluate(() => ({
        heading: [...document.querySelectorAll('h1')].map(heading => heading.textContent),
        inMain: document.querySelector('main')?.contains(document.querySelector('.window')) === true,
        description: document.querySelector('meta[name=description]')?.content ?? '',
        policy: document.querySelector('meta[http-equiv=Content-Security-Policy]')?.content ?? '',
    }));
    check.equal('the heading is the page\'s one h1', seen.heading, ['Was mache ich?']);
    check('the window is the page\'s main content', seen.inMain);
    check('the page describes itself', seen.description.length > 20, seen.description);
    check('the page keeps its content security policy', seen.policy.startsWith("default-src 'none'"), seen.policy);
}

async function run() {
    const url = pathToFileURL(path.resolve(pagePath)).href;
    for (const dark of [false, true]) {
        const scheme = dark ? 'dark' : 'light';
        const {page, stop} = await launch(browserName, {dark});
        try {
            page.on('pageerror', error => check(`${scheme}: no script error`, false, error.message));
            await page.goto(url);
            await windowShown(page);
            await windowAndBoxes(page, scheme);
            if (!dark) await structure(page);
        } finally {
            await stop();
        }
    }
}

run().catch(error => check('the checks ran to their end', false, error.stack)).finally(() => {
    const {passed, failed} = check.summary();
    console.log(`${browserName}: ${passed} passed, ${failed} failed`);
    process.exitCode = failed === 0 ? 0 : 1;
});
