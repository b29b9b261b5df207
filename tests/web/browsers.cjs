// Debian's Chromium and Firefox under puppeteer, each with a fresh profile folder and HOME of
// its own, stopped by PID whatever happens.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const chromiumArgs = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--disable-gpu',
    // The sandbox needs user namespaces that root is not given.
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
];

// Starts `name` ('chromium' or 'firefox'); with `dark`, the page's colour scheme is dark, and
// with `scripts` false, pages run no script.
async function launch(name, {dark = false, scripts = true} = {}) {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), `tueftelmond-${name}-`));
    const profile = path.join(home, 'profile');
    fs.mkdirSync(profile);
    const env = {...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
                 XDG_CACHE_HOME: path.join(home, '.cache')};
    const options = name === 'firefox' ? {
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        extraPrefsFirefox: {
            'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
            'javascript.enabled': scripts,
            // Nothing of Firefox's own reaches out to the network.
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'app.update.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
        },
    } : {executablePath: '/usr/bin/chromium', args: chromiumArgs};
    const browser = await puppeteer.launch({
        ...options, headless: true, userDataDir: profile, env,
        defaultViewport: {width: 1024, height: 768},
    });
    const child = browser.process();
    const pid = child.pid;
    let stopped = false;
    const stop = async () => {
        if (stopped) return;
        stopped = true;
        try {
            await Promise.race([browser.close(), new Promise(resolve => setTimeout(resolve, 10000))]);
        } catch (error) {
            // Killed below.
        }
        // Only while it is still our unreaped child: the PID of one that has ended may be
        // another process's by now.
        if (child.exitCode === null && child.signalCode === null) process.kill(pid, 'SIGKILL');
        fs.rmSync(home, {recursive: true, force: true});
    };
    const page = (await browser.pages())[0] || await browser.newPage();
    if (dark && name === 'chromium') {
        await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
    }
    if (!scripts && name === 'chromium') await page.setJavaScriptEnabled(false);
    return {browser, page, pid, stop};
}

// A check that counts, and names what failed.
function checker(label) {
    let passed = 0;
    let failed = 0;
    const check = (name, ok, detail = '') => {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            console.log(`FAIL ${label}: ${name} ${detail}`);
        }
    };
    check.equal = (name, actual, expected) =>
        check(name, JSON.stringify(actual) === JSON.stringify(expected),
              `got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
    // A script's whole run: an exception that ends it early is one more failure, named by
    // `ended`; then the count, and the exit code the test runner reads.
    check.finish = (run, ended) => run.catch(error => check(ended, false, error.stack)).finally(() => {
        console.log(`${label}: ${passed} passed, ${failed} failed`);
        process.exitCode = failed === 0 ? 0 : 1;
    });
    return check;
}

module.exports = {launch, checker};
