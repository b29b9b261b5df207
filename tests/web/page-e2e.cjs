// The page in a real browser, driven as a person would: start, layout, focus, the Tab chain,
// exchanges, error boxes, typed markup shown as text, the information dialog, the dark scheme
// and, in Chromium, what the accessibility tree names.
// Usage: node page-e2e.cjs chromium|firefox Didoderuvod.html [screenshots]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {pathToFileURL} = require('url');
const {launch, checker} = require('./browsers.cjs');
const {pixels, rectOf, rgbOf, contrast, luminance} = require('./pixels.cjs');

const [browserName, pagePath, screenshots] = process.argv.slice(2);
const check = checker(browserName);
const deadline = {timeout: 10000};

// left, top, width, height of every control within its parent.
const layout = {
    PnlUeberschrift: [14, 14, 435, 53], GrpBoxEingabe: [14, 91, 148, 100],
    LblEingabe1: [14, 32, 59, 15], LblEingabe2: [14, 67, 66, 15],
    EdtEingabe1: [85, 29, 48, 23], EdtEingabe2: [85, 64, 48, 23],
    BitBtnLosGehts: [182, 110, 99, 29], BitBtnInformation: [182, 152, 99, 29],
    GrpBoxAusgabe: [301, 91, 148, 100], LblAusgabe1: [14, 32, 59, 15],
    LblAusgabe2: [14, 67, 66, 15], EdtAusgabe1: [85, 29, 48, 24], EdtAusgabe2: [85, 64, 48, 24],
};

const focused = page => page.evaluate(() => document.activeElement.id);
const value = (page, id) => page.evaluate(name => document.getElementById(name).value, id);
const openBox = page => page.waitForFunction(() => document.querySelector('dialog[open]'), deadline);
const noBox = page => page.waitForFunction(() => !document.querySelector('dialog[open]'), deadline);

async function boxSeen(page) {
    await openBox(page);
    return page.evaluate(() => {
        const box = document.querySelector('dialog[open]');
        const inView = element => {
            const r = element.getBoundingClientRect();
            return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
        };
        const text = box.querySelector('.message');
        return {role: box.getAttribute('role'), caption: box.querySelector('.caption').textContent,
                message: text.textContent, onScreen: inView(box) && inView(box.querySelector('.ok')),
                scrolls: text.scrollHeight > text.clientHeight, focus: document.activeElement.className};
    });
}

async function load(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => document.querySelector('.window:not([hidden])'), deadline);
}

async function startAndLayout(page) {
    check.equal('page title is the caption', await page.title(), 'Tüftelmond (V1.0)');
    const icons = await page.evaluate(
        () => [...document.querySelectorAll('link[rel=icon][href^="data:image/png"]')].map(link => link.href));
    const iconFile = name => fs.readFileSync(path.join(__dirname, '../../app/icons', name)).toString('base64');
    check.equal('the page\'s icons are the program\'s, byte for byte', icons,
                ['MAINICON-32.png', 'MAINICON-64.png'].map(name => `data:image/png;base64,${iconFile(name)}`));
    const places = await page.evaluate(() => {
        const result = {};
        for (const element of document.querySelectorAll('.client [id]')) {
            const parent = element.parentElement.closest('fieldset, .client');
            const own = element.getBoundingClientRect();
            const origin = parent.getBoundingClientRect();
            result[element.id] = [own.left - origin.left, own.top - origin.top, own.width, own.height]
                .map(Math.round);
        }
        return result;
    });
    for (const [name, place] of Object.entries(layout)) check.equal(`place of ${name}`, places[name], place);
    check.equal('13 controls and no more', Object.keys(places).length, 13);
    const centred = await page.evaluate(() => {
        const frame = document.querySelector('.window').getBoundingClientRect();
        return Math.abs(frame.left - (innerWidth - frame.width) / 2) <= 1 &&
               Math.abs(frame.top - (innerHeight - frame.height) / 2) <= 1;
    });
    check('the window is centred', centred);
    check.equal('the focus starts on the input group', await focused(page), 'GrpBoxEingabe');
}

async function walk(page, key, steps) {
    const seen = [];
    for (let step = 0; step < steps; ++step) {
        await page.keyboard.press(key);
        seen.push(await focused(page));
    }
    return seen;
}

async function tabChain(page) {
    check.equal('Tab walks the chain and wraps', await walk(page, 'Tab', 9),
                ['EdtEingabe1', 'EdtEingabe2', 'BitBtnLosGehts', 'BitBtnInformation', 'GrpBoxAusgabe',
                 'EdtAusgabe1', 'EdtAusgabe2', 'GrpBoxEingabe', 'EdtEingabe1']);
    await page.keyboard.down('Shift');
    const back = await walk(page, 'Tab', 6);
    await page.keyboard.up('Shift');
    check.equal('Shift+Tab walks back', back, ['GrpBoxEingabe', 'EdtAusgabe2', 'EdtAusgabe1',
                                               'GrpBoxAusgabe', 'BitBtnInformation', 'BitBtnLosGehts']);
    check.equal('arrows step among siblings', await walk(page, 'ArrowDown', 4),
                ['BitBtnInformation', 'GrpBoxAusgabe', 'PnlUeberschrift', 'GrpBoxEingabe']);
}

async function replaceText(page, id, text) {
    await page.click(`#${id}`, {clickCount: 3});
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    if (text === '') {
        await page.keyboard.press('Backspace');
    } else {
        await page.keyboard.type(text);
    }
}

async function exchange(page) {
    await replaceText(page, 'EdtEingabe1', '  -12');
    await page.keyboard.press('Tab');
    await page.keyboard.type('$Ab');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => EdtAusgabe1.value !== '', deadline);
    check.equal('exchanged outputs', [await value(page, 'EdtAusgabe1'), await value(page, 'EdtAusgabe2')],
                ['171', '-12']);
    check.equal('the inputs stay', await value(page, 'EdtEingabe1'), '  -12');
    await page.click('#EdtAusgabe1');
    check.equal('in the first output', await focused(page), 'EdtAusgabe1');
    await page.keyboard.type('x');
    check.equal('typing in an output changes nothing', await value(page, 'EdtAusgabe1'), '171');
    await page.click('#EdtEingabe2');
    await page.keyboard.press('End');
}

async function errorBoxes(page, shot) {
    await replaceText(page, 'EdtEingabe1', 'x');
    await page.keyboard.press('Enter');
    const box = await boxSeen(page);
    check.equal('error box', box, {role: 'alertdialog', caption: 'Didoderuvod',
                                   message: "'x' ist kein gültiger Integerwert.", onScreen: true,
                                   scrolls: false, focus: 'ok'});
    await shot('Didoderuvod-web-error');
    // What reaches the clipboard is what the copy event carries once the page has handled it.
    await page.evaluate(() => addEventListener('copy', event => {
        window.copied = event.clipboardData.getData('text/plain');
    }));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    check.equal('Ctrl+C copies the message', await page.evaluate(() => window.copied),
                "'x' ist kein gültiger Integerwert.");
    await page.keyboard.press('Enter');
    await noBox(page);
    check.equal('the focus is back in the field', await focused(page), 'EdtEingabe1');
    check.equal('the outputs are unchanged', await value(page, 'EdtAusgabe1'), '171');

    // A text of 30,000 characters, inserted at once as a paste would.
    await page.click('#EdtEingabe1');
    await page.evaluate(() => {
        EdtEingabe1.select();
        document.execCommand('insertText', false, '7'.repeat(30000));
    });
    await page.click('#BitBtnLosGehts');
    const huge = await boxSeen(page);
    check('the huge box stays on screen', huge.onScreen);
    check('the huge box scrolls', huge.scrolls);
    check.equal('the huge message is whole', huge.message.length, "'' ist kein gültiger Integerwert.".length + 30000);
    const text = await page.$('dialog[open] .message');
    const box2 = await text.boundingBox();
    await page.mouse.move(box2.x + box2.width / 2, box2.y + box2.height / 2);
    await page.mouse.wheel({deltaY: 300});
    await page.waitForFunction(() => document.querySelector('dialog[open] .message').scrollTop > 0, deadline);
    await page.keyboard.press('Escape');
    await noBox(page);
    check.equal('the focus is back on the button', await focused(page), 'BitBtnLosGehts');
}

// What the user types comes back as text, never read as markup: no element made of it, and no
// script of it run (alerts are recorded, see run()).
async function typedMarkup(page) {
    // Quotes and backslashes stand in the data the page is told, and must come out as typed.
    const cases = [{typed: '<b>x</b>', tag: 'b'}, {typed: '<img src=x onerror=alert(1)>', tag: 'img'},
                   {typed: '"1" \\u0041\\', tag: null}];
    for (const {typed, tag} of cases) {
        await replaceText(page, 'EdtEingabe1', typed);
        await page.keyboard.press('Enter');
        const box = await boxSeen(page);
        // A broken image has fired its error event by the time it is complete.
        await page.waitForFunction(() => [...document.images].every(image => image.complete), deadline);
        check.equal(`${typed}: the message shows it as typed`, box.message, `'${typed}' ist kein gültiger Integerwert.`);
        if (tag) {
            check.equal(`${typed}: no <${tag}> element in the page`,
                        await page.evaluate(name => document.getElementsByTagName(name).length, tag), 0);
        }
        await page.keyboard.press('Enter');
        await noBox(page);
        check.equal(`${typed}: the focus is back in the field`, await focused(page), 'EdtEingabe1');
    }
    check.equal('no script ran from a typed text', await page.evaluate(() => window.alerted), []);
}

async function information(page, shot) {
    await page.click('#EdtEingabe2');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    check.equal('on the information button', await focused(page), 'BitBtnInformation');
    await page.keyboard.press('Enter');
    const box = await boxSeen(page);
    check.equal('information caption and role', [box.caption, box.role], ['Informationen', null]);
    check.equal('eleven lines', box.message.split('\n').length, 11);
    check.equal('first line', box.message.split('\n')[0], 'Tüftelmond (V1.0)');
    await shot('Informationen-web');
    await page.keyboard.press('Escape');
    await noBox(page);
    check.equal('Escape gives the focus back', await focused(page), 'BitBtnInformation');

    await page.keyboard.press('i');
    await openBox(page);
    await page.click('dialog[open] .ok');
    await noBox(page);
    await page.click('#EdtEingabe2');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyI');
    await page.keyboard.up('Alt');
    check.equal('Alt+I from a field opens the information', (await boxSeen(page)).caption, 'Informationen');
    await page.keyboard.press('Enter');
    await noBox(page);
    check.equal('and the field has the focus again', await focused(page), 'EdtEingabe2');
}

const faceOf = async page => rgbOf(await page.evaluate(() => getComputedStyle(PnlUeberschrift).backgroundColor));

// The default frame: a ring one pixel wide just outside the button's border that stands out on
// the face (its corners left out, which follow the border's rounding).
async function defaultFrameShown(page, id) {
    const r = await rectOf(page, `#${id}`);
    const ring = {x: Math.round(r.left) - 1, y: Math.round(r.top) - 1,
                  width: Math.round(r.width) + 2, height: Math.round(r.height) + 2};
    const at = await pixels(page, ring);
    const face = await faceOf(page);
    const points = [];
    for (let x = 3; x < ring.width - 3; ++x) points.push([x, 0], [x, ring.height - 1]);
    for (let y = 3; y < ring.height - 3; ++y) points.push([0, y], [ring.width - 1, y]);
    return points.every(([x, y]) => contrast(at(x, y), face) >= 3);
}

async function defaultFrame(page) {
    await page.click('#EdtEingabe1');
    check('the default frame is drawn while a field has the focus', await defaultFrameShown(page, 'BitBtnLosGehts'));
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    check.equal('on the default button', await focused(page), 'BitBtnLosGehts');
    check('the default frame stays while the default button itself has the focus',
          await defaultFrameShown(page, 'BitBtnLosGehts'));
    // Headless Firefox's window never has the focus, so that no element matches :focus there.
    if (browserName === 'chromium') {
        check.equal('and so does its focus mark, inside it',
                    await page.evaluate(() => getComputedStyle(BitBtnLosGehts, '::after').borderTopStyle), 'dotted');
    }
    await page.keyboard.press('Tab');
    check('no default frame while another button has the focus', !await defaultFrameShown(page, 'BitBtnLosGehts'));
}

// A group's caption stands in a gap of its frame: the frame's top line shows left of the
// caption and not in the caption's margins.
async function groupCaptions(page) {
    const face = await faceOf(page);
    for (const group of ['GrpBoxEingabe', 'GrpBoxAusgabe']) {
        const caption = await rectOf(page, `#${group} > legend`);
        const frame = await rectOf(page, `#${group} > .groupframe`);
        const row = {x: Math.round(frame.left), y: Math.round(frame.top), width: Math.round(frame.width), height: 1};
        const at = await pixels(page, row);
        check(`${group}: the frame's top line shows beside the caption`, contrast(at(4, 0), face) >= 1.5,
              JSON.stringify(at(4, 0)));
        const margins = [Math.round(caption.left - frame.left) + 1, Math.round(caption.right - frame.left) - 2];
        const struck = margins.filter(x => contrast(at(x, 0), face) >= 1.2).map(x => [x, at(x, 0)]);
        check.equal(`${group}: the line does not run through the caption`, struck, []);
    }
}

// A click where no control is (the title bar, the window's background) leaves the keyboard
// where it was, in the window and in a box.
async function clicksOnTheFrame(page) {
    const title = await rectOf(page, '.window .caption');
    const client = await rectOf(page, '.window .client');
    await page.click('#EdtEingabe2');
    await page.mouse.click(title.left + 20, title.top + title.height / 2);
    check.equal('a click on the title bar keeps the focus', await focused(page), 'EdtEingabe2');
    await page.mouse.click(client.left + 170, client.top + 80);
    check.equal('a click on the background keeps the focus', await focused(page), 'EdtEingabe2');
    await page.mouse.click(5, 5);
    check.equal('a click on the page beside the window keeps the focus', await focused(page), 'EdtEingabe2');
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyI');
    await page.keyboard.up('Alt');
    check.equal('and Alt+I still opens the information', (await boxSeen(page)).caption, 'Informationen');
    const boxTitle = await rectOf(page, 'dialog[open] .caption');
    const icon = await rectOf(page, 'dialog[open] .icon');
    await page.mouse.click(boxTitle.left + 10, boxTitle.top + boxTitle.height / 2);
    check.equal('a click on the box\'s title bar keeps its focus', (await boxSeen(page)).focus, 'ok');
    await page.mouse.click(icon.left + icon.width / 2, icon.top + icon.height / 2);
    check.equal('a click on the box\'s background keeps its focus', (await boxSeen(page)).focus, 'ok');
    await page.keyboard.press('Enter');
    await noBox(page);
    check.equal('Enter closed the box and the field has the focus again', await focused(page), 'EdtEingabe2');
    await page.keyboard.press('Enter');
    check.equal('Enter after the clicks runs the exchange', (await boxSeen(page)).caption, 'Didoderuvod');
    await page.keyboard.press('Escape');
    await noBox(page);
}

// Tab and Shift+Tab go round the box's parts and never leave it; its close cross closes it as
// Escape does.
async function boxFocusAndCross(page) {
    const inBox = () => page.evaluate(() => {
        const box = document.querySelector('dialog[open]');
        return box !== null && box.contains(document.activeElement) && document.activeElement !== box;
    });
    for (const [open, caption] of [['#BitBtnInformation', 'Informationen'], ['#BitBtnLosGehts', 'Didoderuvod']]) {
        await page.click(open);
        check.equal(`${caption}: opened`, (await boxSeen(page)).caption, caption);
        const stays = [];
        for (const shift of [false, true]) {
            if (shift) await page.keyboard.down('Shift');
            for (let step = 0; step < 3; ++step) {
                await page.keyboard.press('Tab');
                stays.push(await inBox());
            }
            if (shift) await page.keyboard.up('Shift');
        }
        check.equal(`${caption}: Tab and Shift+Tab stay in the box`, stays, [true, true, true, true, true, true]);
        const cross = await page.$('dialog[open] .titlebar .close');
        check(`${caption}: the box has a close cross`, cross !== null);
        if (cross === null) {
            await page.keyboard.press('Escape');
        } else {
            check.equal(`${caption}: the cross is named`, await cross.evaluate(button => button.getAttribute('aria-label')), 'Schließen');
            await cross.click();
        }
        await noBox(page);
        check.equal(`${caption}: closed, the focus is back on the button`, await focused(page), open.slice(1));
    }
    // The huge box: its scrolling text is one of its parts.
    await page.click('#BitBtnLosGehts');
    await boxSeen(page);
    await page.keyboard.press('Tab');
    check.equal('Tab from the OK button goes to the scrolling message',
                await page.evaluate(() => document.activeElement.className), 'message');
    await page.keyboard.press('Tab');
    check.equal('and on to the OK button', await page.evaluate(() => document.activeElement.className), 'ok');
    await page.keyboard.press('Escape');
    await noBox(page);
}


async function colours(page, dark) {
    const seen = await page.evaluate(() => {
        const panel = getComputedStyle(PnlUeberschrift);
        return {face: panel.backgroundColor, heading: panel.color,
                check: document.querySelector('#BitBtnLosGehts svg path').getAttribute('stroke'),
                help: document.querySelector('#BitBtnInformation svg path').getAttribute('stroke')};
    });
    const face = rgbOf(seen.face);
    const heading = rgbOf(seen.heading);
    const scheme = dark ? 'dark' : 'light';
    check(`${scheme}: the face is ${scheme}`, dark ? luminance(face) < 0.2 : luminance(face) > 0.5, seen.face);
    check(`${scheme}: the heading reads on the face`, contrast(heading, face) >= 4.5, `${seen.heading} on ${seen.face}`);
    check(`${scheme}: the heading stays navy's hue`, heading[2] > heading[0] && heading[0] === heading[1], seen.heading);
    if (!dark) check.equal('light: the heading is navy', heading, [0, 0, 128]);
    check(`${scheme}: the check mark reads`, contrast(rgbOf(seen.check), face) >= 4.5, seen.check);
    check(`${scheme}: the question mark reads`, contrast(rgbOf(seen.help), face) >= 4.5, seen.help);
}

async function accessibility(page) {
    const names = {};
    const visit = node => {
        if (node.name) (names[node.role] ??= []).push(node.name);
        (node.children || []).forEach(visit);
    };
    visit(await page.accessibility.snapshot());
    check.equal('fields named as on the desktop', names.textbox,
                ['Eingabe, Erste Zahl', 'Eingabe, Zweite Zahl', 'Ausgabe, Erste Zahl', 'Ausgabe, Zweite Zahl']);
    check.equal('buttons', names.button.filter(name => name !== 'Schließen'), ["Los geht's!", 'Information']);
    check.equal('groups', names.group, ['Eingabe', 'Ausgabe']);
    await page.click('#BitBtnLosGehts');
    await openBox(page);
    const box = {};
    const visitBox = node => {
        if (node.role === 'alertdialog') Object.assign(box, {name: node.name, description: node.description});
        (node.children || []).forEach(visitBox);
    };
    visitBox(await page.accessibility.snapshot());
    check.equal('the error box is an alert dialog named by its caption', box.name, 'Didoderuvod');
    await page.keyboard.press('Enter');
    await noBox(page);
}

// The same file from a static server, under its own name and renamed.
async function served(page, requests) {
    const html = fs.readFileSync(pagePath);
    const server = http.createServer((request, response) => {
        response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        response.end(html);
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    try {
        // A name that is no UTF-8 once decoded (byte E4, then "pfel") has the byte replaced as
        // a UTF-8 decoder replaces it.
        const names = [['Didoderuvod.html', 'Didoderuvod'], ['tueftel.mond.html', 'tueftel'],
                       ['%E4pfel.html', '\uFFFDpfel'], ['%C3%84PFEL.html', 'Äpfel'], ['50%25.html', '50%']];
        for (const [file, title] of names) {
            await load(page, `${origin}/${file}`);
            await page.click('#BitBtnLosGehts');
            check.equal(`served as ${file}: the error box caption`, (await boxSeen(page)).caption, title);
            await page.keyboard.press('Enter');
            await noBox(page);
        }
        await page.click('#EdtEingabe1');
        await page.keyboard.type('5');
        await page.keyboard.press('Tab');
        await page.keyboard.type('0x10');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => EdtAusgabe1.value === '16' && EdtAusgabe2.value === '5', deadline);
        check('served: exchange works', true);
    } finally {
        server.close();
    }
    const foreign = requests.filter(url => !url.startsWith('data:') && !url.startsWith('file:') &&
                                           !url.startsWith(origin));
    check.equal('no request to any other host', foreign, []);
}

async function run() {
    const url = pathToFileURL(path.resolve(pagePath)).href;
    const light = await launch(browserName);
    const shot = async name => {
        if (screenshots && browserName === 'chromium') {
            await light.page.screenshot({path: path.join(screenshots, `${name}.png`)});
        }
    };
    const requests = [];
    try {
        light.page.on('request', request => requests.push(request.url()));
        light.page.on('pageerror', error => check('no script error', false, error.message));
        light.page.on('dialog', async dialog => {
            check('no dialog of the browser\'s own', false, `${dialog.type()}: ${dialog.message()}`);
            await dialog.dismiss();
        });
        await light.page.evaluateOnNewDocument(() => {
            window.alerted = [];
            window.alert = message => window.alerted.push(String(message));
        });
        await load(light.page, url);
        await startAndLayout(light.page);
        await tabChain(light.page);
        await defaultFrame(light.page);
        await groupCaptions(light.page);
        await exchange(light.page);
        await shot('Didoderuvod-web');
        await errorBoxes(light.page, shot);
        await boxFocusAndCross(light.page);
        await clicksOnTheFrame(light.page);
        await typedMarkup(light.page);
        await information(light.page, shot);
        await colours(light.page, false);
        if (browserName === 'chromium') {
            await accessibility(light.page);
            // The scheme changes while the page is open, and the window follows.
            for (const scheme of ['dark', 'light']) {
                const before = await light.page.evaluate(() => getComputedStyle(PnlUeberschrift).backgroundColor);
                await light.page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
                await light.page.waitForFunction(
                    face => getComputedStyle(PnlUeberschrift).backgroundColor !== face, deadline, before);
                await colours(light.page, scheme === 'dark');
            }
        }
        await served(light.page, requests);
    } finally {
        await light.stop();
    }
    const dark = await launch(browserName, {dark: true});
    try {
        await load(dark.page, url);
        await colours(dark.page, true);
        if (screenshots && browserName === 'chromium') {
            await dark.page.screenshot({path: path.join(screenshots, 'Didoderuvod-web-dark.png')});
        }
    } finally {
        await dark.stop();
    }
}

check.finish(run(), 'the scenario ran to its end');
