// The page on small and zoomed screens, in Chromium (Firefox under WebDriver BiDi emulates no
// phone): two phones held upright and turned, driven by taps; the page zoomed to 200 % and to
// 400 %; and a desktop window that narrows and widens again. Usage: node screens-e2e.cjs
// chromium Didoderuvod.html [screenshots]
'use strict';
const path = require('path');
const {pathToFileURL} = require('url');
const {launch, checker} = require('./browsers.cjs');

const [browserName, pagePath, screenshots] = process.argv.slice(2);
const check = checker(browserName);
const deadline = {timeout: 10000};

const phones = [{width: 360, height: 640}, {width: 390, height: 844}];
const phone = screen => ({...screen, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
const turned = screen => ({...screen, width: screen.height, height: screen.width});
// A desktop of 1280x800 zoomed: the page sees fewer CSS pixels, each drawn larger.
const zoomed = factor => ({width: 1280 / factor, height: 800 / factor, deviceScaleFactor: factor});

// The top-level parts in the order the program creates them, and every control.
const parts = ['PnlUeberschrift', 'GrpBoxEingabe', 'BitBtnLosGehts', 'BitBtnInformation', 'GrpBoxAusgabe'];
const controls = [...parts, 'EdtEingabe1', 'EdtEingabe2', 'EdtAusgabe1', 'EdtAusgabe2', 'LblEingabe1',
                  'LblEingabe2', 'LblAusgabe1', 'LblAusgabe2'];
// The program's own layout of the top-level parts, as a desktop shows it.
const designed = {PnlUeberschrift: [14, 14, 435, 53], GrpBoxEingabe: [14, 91, 148, 100],
                  BitBtnLosGehts: [182, 110, 99, 29], BitBtnInformation: [182, 152, 99, 29],
                  GrpBoxAusgabe: [301, 91, 148, 100]};

const focused = page => page.evaluate(() => document.activeElement.id);
const value = (page, id) => page.evaluate(name => document.getElementById(name).value, id);
const openBox = page => page.waitForFunction(() => document.querySelector('dialog[open]'), deadline);
const noBox = page => page.waitForFunction(() => !document.querySelector('dialog[open]'), deadline);

// What the page shows of the selector's element: whether it lies wholly within the visible part
// of the viewport, and whether the page can be panned sideways or has been zoomed out.
function seen(page, selector) {
    return page.evaluate(chosen => {
        const view = visualViewport;
        const element = document.querySelector(chosen);
        const r = element.getBoundingClientRect();
        const root = document.documentElement;
        return {
            inView: r.left >= 0 && r.top >= 0 && r.right <= view.width + 0.5 && r.bottom <= view.height + 0.5,
            panning: root.scrollWidth > root.clientWidth || view.scale !== 1 ||
                     Math.round(innerWidth) !== Math.round(view.width),
            rect: [r.left, r.top, r.width, r.height].map(Math.round),
            view: [view.width, view.height].map(Math.round),
        };
    }, selector);
}

async function wholly(page, what, selector) {
    const shown = await seen(page, selector);
    check(`${what}: wholly in view`, shown.inView, `at ${shown.rect} in ${shown.view}`);
    check(`${what}: no sideways panning, no zooming out`, !shown.panning);
}

// The window's place after the viewport changed, once it has settled in view.
async function settlesInView(page, what, selector) {
    const inView = () => page.waitForFunction(chosen => {
        const r = document.querySelector(chosen).getBoundingClientRect();
        const root = document.documentElement;
        return r.left >= 0 && r.top >= 0 && r.right <= visualViewport.width + 0.5 &&
               r.bottom <= visualViewport.height + 0.5 && root.scrollWidth <= root.clientWidth &&
               visualViewport.scale === 1;
    }, deadline, selector);
    await inView().catch(() => {});
    await wholly(page, what, selector);
}

// Each control inside its group or the window, none cut off; the parts one under another.
async function nothingCutOff(page, what) {
    const outside = await page.evaluate(names => names.filter(name => {
        const own = document.getElementById(name).getBoundingClientRect();
        const room = document.getElementById(name).parentElement.closest('fieldset, .client')
            .getBoundingClientRect();
        return own.left < room.left || own.top < room.top || own.right > room.right + 0.5 ||
               own.bottom > room.bottom + 0.5;
    }), controls);
    check.equal(`${what}: no control cut off`, outside, []);
}

async function stacked(page, what) {
    const tops = await page.evaluate(names => names.map(name => {
        const r = document.getElementById(name).getBoundingClientRect();
        return [r.top, r.bottom];
    }), parts);
    check(`${what}: the parts stand one under another in the order they were made`,
          tops.every(([top], at) => at === 0 || top > tops[at - 1][1]), JSON.stringify(tops));
}

async function tap(page, selector) {
    const r = await page.evaluate(chosen => {
        const box = document.querySelector(chosen).getBoundingClientRect();
        return {x: box.left + box.width / 2, y: box.top + box.height / 2};
    }, selector);
    await page.touchscreen.tap(r.x, r.y);
}

async function load(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => document.querySelector('.window:not([hidden])'), deadline);
}

async function tapExchange(page, what) {
    await tap(page, '#EdtEingabe1');
    await page.waitForFunction(() => document.activeElement.id === 'EdtEingabe1', deadline).catch(() => {});
    check.equal(`${what}: a tap gives the first input the keyboard`, await focused(page), 'EdtEingabe1');
    await page.keyboard.type('7');
    await tap(page, '#EdtEingabe2');
    await page.waitForFunction(() => document.activeElement.id === 'EdtEingabe2', deadline).catch(() => {});
    check.equal(`${what}: a tap gives the second input the keyboard`, await focused(page), 'EdtEingabe2');
    await page.keyboard.type('0x10');
    await tap(page, '#BitBtnLosGehts');
    await page.waitForFunction(() => EdtAusgabe1.value !== '', deadline).catch(() => {});
    check.equal(`${what}: a tap on «Los geht's!» exchanges`,
                [await value(page, 'EdtAusgabe1'), await value(page, 'EdtAusgabe2')], ['16', '7']);
}

// Both boxes: opened by a tap, wholly in view, in view still after the phone is turned, and
// closed by a tap on OK.
async function tapBoxes(page, what, screen) {
    await tap(page, '#EdtEingabe1');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    for (const [name, button] of [['the error box', '#BitBtnLosGehts'], ['the information dialog', '#BitBtnInformation']]) {
        await tap(page, button);
        await openBox(page);
        await wholly(page, `${what}, ${name}`, 'dialog[open]');
        const wraps = await page.evaluate(() => {
            const text = document.querySelector('dialog[open] .message');
            return text.scrollWidth <= text.clientWidth;
        });
        check(`${what}, ${name}: the text wraps within the box`, wraps);
        await page.setViewport(phone(turned(screen)));
        await settlesInView(page, `${what}, ${name}, turned`, 'dialog[open]');
        await page.setViewport(phone(screen));
        await settlesInView(page, `${what}, ${name}, turned back`, 'dialog[open]');
        await tap(page, 'dialog[open] .ok');
        await noBox(page).catch(() => {});
        check(`${what}, ${name}: a tap on OK closes it`, await page.evaluate(() => !document.querySelector('dialog[open]')));
    }
}

async function phoneScreen(page, url, screen, shot) {
    const what = `${screen.width}x${screen.height}`;
    await page.setViewport(phone(screen));
    await load(page, url);
    await wholly(page, what, '.window');
    await nothingCutOff(page, what);
    await stacked(page, what);
    await tapExchange(page, what);
    await shot(page, 'Didoderuvod-web-phone');
    await tapBoxes(page, what, screen);

    // Turned to landscape the window is as wide as on a desktop, and it moves into view.
    await page.setViewport(phone(turned(screen)));
    await settlesInView(page, `${what} turned`, '.window');
    await nothingCutOff(page, `${what} turned`);
    await page.setViewport(phone(screen));
    await settlesInView(page, `${what} turned back`, '.window');
    await stacked(page, `${what} turned back`);

    // A phone's keyboard takes the lower part of the screen: the focused field stays above it.
    await tap(page, '#EdtAusgabe2');
    await page.waitForFunction(() => document.activeElement.id === 'EdtAusgabe2', deadline).catch(() => {});
    await page.setViewport(phone({width: screen.width, height: 200}));
    await settlesInView(page, `${what} under a keyboard, the focused field`, '#EdtAusgabe2');
    await page.setViewport(phone(screen));
}

// Every control and the box's every part can be scrolled into view, and only vertically.
async function reachable(page, what, selectors) {
    const out = [];
    for (const selector of selectors) {
        await page.evaluate(chosen => document.querySelector(chosen).scrollIntoView({block: 'nearest'}), selector);
        const shown = await seen(page, selector);
        if (!shown.inView) out.push(`${selector} at ${shown.rect}`);
    }
    check.equal(`${what}: every part can be scrolled into view`, out, []);
    const sideways = await page.evaluate(() => {
        const root = document.documentElement;
        return root.scrollWidth > root.clientWidth;
    });
    check(`${what}: nothing needs sideways panning`, !sideways);
}

async function zoom(page, url) {
    await page.setViewport(zoomed(2));
    await load(page, url);
    await wholly(page, '200 %', '.window');
    const places = await page.evaluate(names => names.map(name => {
        const element = document.getElementById(name);
        return [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
    }), parts);
    check.equal('200 %: the program\'s own layout', places, parts.map(name => designed[name]));
    await page.click('#BitBtnInformation');
    await openBox(page);
    await wholly(page, '200 %, the information dialog', 'dialog[open]');
    await page.keyboard.press('Escape');
    await noBox(page);

    await page.setViewport(zoomed(4));
    await load(page, url);
    await reachable(page, '400 %', [...controls.map(name => `#${name}`), '.window .titlebar']);
    for (const [name, button] of [['the error box', '#BitBtnLosGehts'], ['the information dialog', '#BitBtnInformation']]) {
        await page.click(button);
        await openBox(page);
        const box = await seen(page, 'dialog[open]');
        check(`400 %, ${name}: as wide as the screen at most, and no taller`, box.inView, `at ${box.rect}`);
        const scrolled = await page.evaluate(() => {
            const dialog = document.querySelector('dialog[open]');
            dialog.scrollTop = dialog.scrollHeight;
            const ok = dialog.querySelector('.ok').getBoundingClientRect();
            return ok.top >= 0 && ok.bottom <= innerHeight && dialog.scrollWidth <= dialog.clientWidth;
        });
        check(`400 %, ${name}: its OK button can be scrolled into view, nothing sideways`, scrolled);
        await page.keyboard.press('Escape');
        await noBox(page);
    }
}

// A desktop window narrowed below the form's width and widened again: the program's layout
// comes back exactly, and the window stays where it was while it fits.
async function desktop(page, url) {
    await page.setViewport({width: 1024, height: 768});
    await load(page, url);
    const before = await page.evaluate(() => [...document.querySelectorAll('.window, .window [id]')]
        .map(element => [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight]));
    await page.setViewport({width: 400, height: 768});
    await settlesInView(page, 'desktop narrowed', '.window');
    await stacked(page, 'desktop narrowed');
    await page.setViewport({width: 1024, height: 768});
    await page.waitForFunction(() => GrpBoxAusgabe.offsetLeft === 301, deadline).catch(() => {});
    const placed = () => page.evaluate(() => {
        const frame = document.querySelector('.window');
        return [frame.offsetLeft, frame.offsetTop];
    });
    const widened = await placed();
    const after = await page.evaluate(() => [...document.querySelectorAll('.window [id]')]
        .map(element => [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight]));
    check.equal('desktop widened again: the program\'s layout, exactly', after, before.slice(1));
    await page.setViewport({width: 900, height: 700});
    await page.waitForFunction(() => innerWidth === 900, deadline);
    check.equal('a smaller desktop window that still holds it: the window keeps its place',
                await placed(), widened);
}

async function run() {
    const url = pathToFileURL(path.resolve(pagePath)).href;
    const browser = await launch(browserName);
    try {
        browser.page.on('pageerror', error => check('no script error', false, error.message));
        const shot = async (page, name) => {
            if (screenshots) await page.screenshot({path: path.join(screenshots, `${name}.png`)});
        };
        await phoneScreen(browser.page, url, phones[0], shot);
        await phoneScreen(browser.page, url, phones[1], async () => {});
        await zoom(browser.page, url);
        await desktop(browser.page, url);
    } finally {
        await browser.stop();
    }
}

check.finish(run(), 'the scenario ran to its end');
