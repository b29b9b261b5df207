// What a screen reader is told after each exchange: one of the page's two polite live regions
// takes the results as its text, once per exchange, repeated or not, and never for an error.
// In Chromium its accessibility tree shows the region with that text. Usage: node announcement-e2e.cjs
// chromium|firefox Didoderuvod.html
'use strict';
const path = require('path');
const {pathToFileURL} = require('url');
const {launch, checker} = require('./browsers.cjs');

const [browserName, pagePath] = process.argv.slice(2);
const check = checker(browserName);
const deadline = {timeout: 10000};

// Every text a region is given, in order, from the first one on; emptying one is no
// announcement.
function recordAnnouncements() {
    const regions = document.getElementById('announcements');
    window.announced = [];
    new MutationObserver(records => {
        for (const record of records) {
            if (record.addedNodes.length > 0) window.announced.push(record.target.textContent);
        }
    }).observe(regions, {childList: true, characterData: true, subtree: true});
}

const announced = page => page.evaluate(() => window.announced);
const waitForCount = (page, count) =>
    page.waitForFunction(expected => window.announced.length >= expected, deadline, count);

async function typeInto(page, id, text) {
    await page.click(`#${id}`, {clickCount: 3});
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
}

async function exchangeOnce(page, first, second) {
    await typeInto(page, 'EdtEingabe1', first);
    await typeInto(page, 'EdtEingabe2', second);
    await page.keyboard.press('Enter');
}

async function region(page) {
    const seen = await page.evaluate(() => {
        const element = document.getElementById('announcements');
        const place = element.getBoundingClientRect();
        return {live: [...element.children].map(region => region.getAttribute('aria-live')),
                empty: element.textContent === '',
                outsideWindows: element.closest('.window, dialog') === null,
                unseen: place.width <= 1 && place.height <= 1};
    });
    check.equal('two polite live regions, empty, outside the windows, too small to see', seen,
                {live: ['polite', 'polite'], empty: true, outsideWindows: true, unseen: true});
}

// The region as Chromium's accessibility tree has it: live, polite, and its text.
async function regionInTree(page) {
    const session = await page.target().createCDPSession();
    const {nodes} = await session.send('Accessibility.getFullAXTree');
    const property = (node, name) => (node.properties || []).find(p => p.name === name)?.value.value;
    const live = nodes.filter(node => property(node, 'live') === 'polite');
    const names = live.flatMap(node => (node.childIds || []).map(id => nodes.find(n => n.nodeId === id)))
        .filter(Boolean).map(node => node.name?.value);
    await session.detach();
    return names;
}

async function run() {
    const url = pathToFileURL(path.resolve(pagePath)).href;
    const {page, stop} = await launch(browserName);
    try {
        page.on('pageerror', error => check('no script error', false, error.message));
        await page.goto(url);
        await page.waitForFunction(() => document.querySelector('.window:not([hidden])'), deadline);
        await region(page);
        await page.evaluate(recordAnnouncements);

        const result = 'Ausgabe: Erste Zahl -7, Zweite Zahl 12';
        await exchangeOnce(page, '12', '-7');
        await waitForCount(page, 1);
        check.equal('the first exchange, announced once', await announced(page), [result]);
        await page.keyboard.press('Enter');
        await waitForCount(page, 2);
        check.equal('the same exchange again, announced again', await announced(page), [result, result]);
        check.equal('the results in one region only', await page.evaluate(
            () => [...document.getElementById('announcements').children].map(region => region.textContent)),
                    ['', result]);
        if (browserName === 'chromium') {
            check.equal('Chromium\'s tree: the live region reads the results', await regionInTree(page), [result]);
        }

        await exchangeOnce(page, '0x10', '5');
        await waitForCount(page, 3);
        check.equal('another exchange, its results', (await announced(page))[2],
                    'Ausgabe: Erste Zahl 5, Zweite Zahl 16');

        // An error changes no output, and nothing is announced: the box speaks for itself.
        await typeInto(page, 'EdtEingabe1', 'abc');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('dialog[open]'), deadline);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'), deadline);
        // A good exchange after it is the next thing the region hears.
        await exchangeOnce(page, '1', '2');
        await waitForCount(page, 4);
        check.equal('no announcement for the error, one for the exchange after it',
                    (await announced(page)).slice(3), ['Ausgabe: Erste Zahl 2, Zweite Zahl 1']);
    } finally {
        await stop();
    }
}

check.finish(run(), 'the scenario ran to its end');
