#!/usr/bin/env node
// Opens the help page in headless Chromium and checks it as a reader's browser sees it: the
// contents anchor exists, every internal link lands on an element, every section is listed in
// the contents, nothing is loaded from outside the page, and the browser reports no error.
// Saves a screenshot of the top of the page.
//   check-help.js <Kairova.htm> <screenshot.png>
// Chromium is driven over its DevTools pipe, so nothing but Node and Chromium is needed.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');

const [page, screenshot] = process.argv.slice(2);
if (!page || !screenshot) {
    console.error('usage: check-help.js <Kairova.htm> <screenshot.png>');
    process.exit(2);
}

function findOnPath(names) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of names) {
            const candidate = path.join(dir, name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch (e) {
                // not here
            }
        }
    }
    return null;
}

const browser = findOnPath(['chromium', 'chromium-browser']);
if (!browser) {
    console.error('FAIL: no chromium on PATH (Debian package chromium)');
    process.exit(1);
}
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kairova-help-'));
const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--remote-debugging-pipe', '--window-size=900,1400'];
if (process.getuid && process.getuid() === 0)
    flags.push('--no-sandbox');
// The pipe: Chromium reads commands on its fd 3 and writes answers and events on its fd 4.
const child = spawn(browser, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let browserLog = '';
// A write after the browser has gone must not end this script with an unhandled error.
child.stdio[3].on('error', () => {});
child.stderr.on('data', (chunk) => { browserLog += chunk; });

let nextId = 1;
const pending = new Map();
const listeners = [];
let buffer = '';
child.stdio[4].on('data', (chunk) => {
    buffer += chunk.toString('utf8');
    let end;
    while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && pending.has(message.id)) {
            const { resolve, reject } = pending.get(message.id);
            pending.delete(message.id);
            if (message.error)
                reject(new Error(JSON.stringify(message.error)));
            else
                resolve(message.result);
        } else if (message.method) {
            for (const listener of listeners)
                listener(message);
        }
    }
});

function send(method, params = {}, sessionId = undefined) {
    const id = nextId++;
    const message = { id, method, params };
    if (sessionId)
        message.sessionId = sessionId;
    child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
}

function nextEvent(method, sessionId) {
    return new Promise((resolve) => {
        const listener = (message) => {
            if (message.method === method && message.sessionId === sessionId) {
                listeners.splice(listeners.indexOf(listener), 1);
                resolve(message.params);
            }
        };
        listeners.push(listener);
    });
}

// What the page sees of itself, computed inside the page.
const inspect = `(() => {
    const ids = new Set([...document.querySelectorAll('[id]')].map((e) => e.id));
    const hrefs = [...document.querySelectorAll('a[href]')].map((a) => a.getAttribute('href'));
    const internal = hrefs.filter((h) => h.startsWith('#'));
    const contents = document.getElementById('Main_Contents');
    const listed = new Set(contents ? [...contents.querySelectorAll('a[href^="#"]')]
        .map((a) => a.getAttribute('href').slice(1)) : []);
    const sections = [...document.querySelectorAll('h2[id], h3[id]')].map((h) => h.id);
    const outside = [...document.querySelectorAll('[src], link[href]')]
        .map((e) => e.getAttribute('src') || e.getAttribute('href'))
        .concat(hrefs.filter((h) => !h.startsWith('#') && !h.startsWith('mailto:')));
    return JSON.stringify({
        title: document.title,
        hasContents: !!contents,
        internalLinks: internal.length,
        broken: internal.filter((h) => !ids.has(decodeURIComponent(h.slice(1)))),
        unlisted: sections.filter((id) => !listed.has(id)),
        sections: sections.length,
        outside,
        scripts: document.scripts.length,
    });
})()`;

async function run() {
    const errors = [];
    listeners.push((message) => {
        const p = message.params;
        if (message.method === 'Runtime.consoleAPICalled' && (p.type === 'error' || p.type === 'assert'))
            errors.push(`console.${p.type}: ${p.args.map((a) => a.value ?? a.description).join(' ')}`);
        else if (message.method === 'Runtime.exceptionThrown')
            errors.push(`exception: ${p.exceptionDetails.text}`);
        else if (message.method === 'Log.entryAdded' && p.entry.level === 'error')
            errors.push(`${p.entry.source}: ${p.entry.text} ${p.entry.url || ''}`);
    });
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    await send('Page.enable', {}, sessionId);
    await send('Runtime.enable', {}, sessionId);
    await send('Log.enable', {}, sessionId);
    const loaded = nextEvent('Page.loadEventFired', sessionId);
    const navigation = await send('Page.navigate', { url: pathToFileURL(path.resolve(page)).href }, sessionId);
    if (navigation.errorText)
        throw new Error(`cannot open ${page}: ${navigation.errorText}`);
    await loaded;
    const { result } = await send('Runtime.evaluate', { expression: inspect, returnByValue: true }, sessionId);
    const facts = JSON.parse(result.value);
    const shot = await send('Page.captureScreenshot', { format: 'png' }, sessionId);
    fs.mkdirSync(path.dirname(screenshot), { recursive: true });
    fs.writeFileSync(screenshot, Buffer.from(shot.data, 'base64'));
    // Asked, not awaited: the browser may close the pipe before it answers.
    send('Browser.close').catch(() => {});

    const failures = [];
    if (!facts.hasContents)
        failures.push('no element with id Main_Contents');
    if (facts.internalLinks === 0)
        failures.push('no internal links');
    for (const href of facts.broken)
        failures.push(`internal link ${href} has no target`);
    for (const id of facts.unlisted)
        failures.push(`section #${id} is not listed in the contents`);
    for (const url of facts.outside)
        failures.push(`the page loads or links outside itself: ${url}`);
    if (facts.scripts > 0)
        failures.push(`the page has ${facts.scripts} script(s)`);
    failures.push(...errors);
    for (const failure of failures)
        console.log(`FAIL: ${failure}`);
    console.log(`"${facts.title}": ${facts.sections} sections, ${facts.internalLinks} internal links; ` +
        `screenshot ${screenshot}`);
    return failures.length === 0;
}

// Lets the browser end (it was asked to close), then removes its profile. Its helper processes
// may still be writing there for a moment, so the removal retries; a profile that cannot be
// removed is reported but does not fail the check.
function finish(code) {
    clearTimeout(timeout);
    const killer = setTimeout(() => child.kill('SIGKILL'), 10000);
    const cleanUp = () => {
        clearTimeout(killer);
        try {
            fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
        } catch (error) {
            console.log(`note: could not remove ${profile}: ${error.message}`);
        }
        process.exit(code);
    };
    if (child.exitCode !== null || child.signalCode !== null)
        cleanUp();
    else
        child.once('exit', cleanUp);
}

const timeout = setTimeout(() => {
    console.log('FAIL: the browser did not finish within 60 s');
    console.log(browserLog);
    child.kill('SIGKILL');
    finish(1);
}, 60000);

run().then((ok) => finish(ok ? 0 : 1), (error) => {
    console.log(`FAIL: ${error.message}`);
    console.log(browserLog);
    child.kill('SIGKILL');
    finish(1);
});
