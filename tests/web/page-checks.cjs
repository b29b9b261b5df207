// The page as the web's own checkers see it, and where it shows no window. axe-core finds no
// violation on the window, on each box, in the light and the dark scheme, nor once the
// window is closed; the title bars read (4.5:1, from their pixels); closing the window leaves
// one line and a button that starts the program again; a browser that cannot run the page
// gets one line saying so; one without Uint8Array.fromBase64 runs it through atob. Usage: node page-checks.cjs chromium|firefox Didoderuvod.html
'use strict';
const fs = require('fs');
const os = require('os');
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

// Closing the window: one line that says the program has ended, and a button that starts it
// again; the tab's title stays.
async function closed(page) {
    await page.click('.window .close');
    await page.waitForFunction(() => document.querySelector('.notice'), deadline);
    const seen = {...await noticeSeen(page), ...await page.evaluate(() => ({
        focus: document.activeElement.textContent, hidden: document.querySelector('.window').hidden}))};
    check.equal('closed: the page says so', seen,
                {line: 'Tüftelmond ist beendet.', lines: 1, window: true, focus: 'Neu starten', hidden: true});
    check.equal('closed: the tab keeps its title', await page.title(), 'Tüftelmond (V1.0)');
    await noViolation(page, 'closed');
    // Headless Firefox hands a key to a button but never presses the button for it.
    const reloaded = page.waitForNavigation(deadline);
    if (browserName === 'chromium') {
        await page.keyboard.press('Enter');
    } else {
        await page.click('.notice button');
    }
    await reloaded;
    await windowShown(page);
    check('closed: the button starts the program again', true);
}

// The page's notice: its text, on how many lines it is shown, and whether there is a window.
const noticeSeen = page => page.evaluate(() => {
    const line = document.querySelector('.notice h1');
    const window = document.querySelector('.window') !== null;
    if (line === null) return {line: null, window};
    const text = document.createRange();
    text.selectNodeContents(line);
    return {line: line.textContent, lines: text.getClientRects().length, window};
});

// What a browser that cannot run the page shows, with `prepare` run before the page loads.
async function cannotRun(browser, url, prepare) {
    const page = await browser.newPage();
    try {
        await prepare(page);
        await page.goto(url);
        await page.waitForFunction(() => document.querySelector('.notice, .window:not([hidden])'), deadline);
        return await noticeSeen(page);
    } finally {
        await page.close();
    }
}

async function unsupported(browser, url) {
    const tooOld = 'Dieser Browser kann Tüftelmond nicht ausführen: er ist zu alt, oder WebAssembly ist ausgeschaltet.';
    const without = name => page => {
        page.on('pageerror', error => check(`without ${name}: no script error`, false, error.message));
        return page.evaluateOnNewDocument(global => { delete window[global]; }, name);
    };
    for (const name of ['WebAssembly', 'DecompressionStream']) {
        check.equal(`without ${name}`, await cannotRun(browser, url, without(name)),
                    {line: tooOld, lines: 1, window: false});
    }
    // The page with its program damaged on the way.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tueftelmond-damaged-'));
    try {
        const damaged = path.join(folder, 'Didoderuvod.html');
        fs.writeFileSync(damaged, fs.readFileSync(pagePath, 'utf8').replace(/(id="module">)[^<]{400}/, '$1'));
        check.equal('a damaged page', await cannotRun(browser, pathToFileURL(damaged).href, async () => {}),
                    {line: 'Tüftelmond ließ sich nicht laden: die Seite ist unvollständig oder beschädigt.',
                     lines: 1, window: false});
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// A browser without Uint8Array.fromBase64 reads the module through atob, and the window stands.
async function withoutFromBase64(browser, url) {
    const page = await browser.newPage();
    try {
        page.on('pageerror', error => check('without fromBase64: no script error', false, error.message));
        await page.evaluateOnNewDocument(() => {
            delete Uint8Array.fromBase64;
            const decode = window.atob;
            window.atob = text => {
                window.atobRead = (window.atobRead ?? 0) + text.length;
                return decode(text);
            };
        });
        await page.goto(url);
        await page.waitForFunction(() => document.querySelector('.notice, .window:not([hidden])'), deadline);
        const seen = await page.evaluate(() => ({
            window: document.querySelector('.window:not([hidden])') !== null,
            atobRead: (window.atobRead ?? 0) > 10000}));
        check.equal('without fromBase64: atob reads the module, and the window stands', seen,
                    {window: true, atobRead: true});
    } finally {
        await page.close();
    }
}

// What the page shows to a browser whose scripts are off.
async function scriptsOff(url) {
    const {page, stop} = await launch(browserName, {scripts: false});
    try {
        await page.goto(url);
        check.equal('with scripts off', await noticeSeen(page),
                    {line: 'Tüftelmond läuft nur mit JavaScript, und das ist in diesem Browser ausgeschaltet.',
                     lines: 1, window: false});
    } finally {
        await stop();
    }
}

async function run() {
    const url = pathToFileURL(path.resolve(pagePath)).href;
    await scriptsOff(url);
    for (const dark of [false, true]) {
        const scheme = dark ? 'dark' : 'light';
        const {browser, page, stop} = await launch(browserName, {dark});
        try {
            page.on('pageerror', error => check(`${scheme}: no script error`, false, error.message));
            await page.goto(url);
            await windowShown(page);
            await windowAndBoxes(page, scheme);
            if (!dark) {
                await structure(page);
                await closed(page);
                await unsupported(browser, url);
                await withoutFromBase64(browser, url);
            }
        } finally {
            await stop();
        }
    }
}

check.finish(run(), 'the checks ran to their end');
