// node MakePage.cjs page.html program.js program.wasm output.html
// Writes one page: the shell with the program's WebAssembly in place of /*module*/ and its
// script, minified, in place of /*program*/, each gzip-compressed and in base64, and the loader
// that unpacks and starts them in place of /*loader*/. The browser unpacks them with its own
// DecompressionStream; plain base64, as Emscripten's SINGLE_FILE carries the module, would make
// the page half again as large, and the script as it stands would be a third of the page.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {minify} = require('terser');

const [shellPath, scriptPath, wasmPath, outputPath] = process.argv.slice(2);
const shell = fs.readFileSync(shellPath, 'utf8');
// Zopfli writes the gzip stream zlib would, only 6 % smaller; every kilobyte less is time the
// browser does not spend reading the page.
const packed = bytes => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'page-'));
    try {
        const file = path.join(folder, 'part');
        fs.writeFileSync(file, bytes);
        return execFileSync('zopfli', ['--gzip', '-c', file], {maxBuffer: 1 << 26}).toString('base64');
    } finally {
        fs.rmSync(folder, {recursive: true});
    }
};
// The script runs as a script element of its own, given the loader's Module through that
// element, so that its names are its own and can be shortened. Emscripten leaves them as they
// are, and V8 takes a millisecond longer to compile the script so.
const wrapped = `(function (Module) {
${fs.readFileSync(scriptPath, 'utf8')}
})(document.currentScript.tueftelmondModule);`;
// V8 compiles every function of a script with this first line at once, rather than parsing
// each again when it is first called: all of them are, before the window stands.
const compileHint = '//# allFunctionsCalledOnLoad';

// The module is compiled and instantiated at once, and its exports returned: the script binds
// its functions to them. Emscripten ends a program that returned from main by throwing, and a
// page's first exception costs it about 2 ms: the module's quit throws only for a program that
// failed. main returns only as it waits for the page to close, its stack put aside.
//
// The loader runs inside a function of its own, so that a browser that cannot run the program
// gets one line saying so, and no script error, instead of a blank page. The program is
// started in the same task that unpacks it: every promise or task in between would be time the
// page stands empty. The unpacked bytes come through a reader, not a Response: Firefox reports
// a Response's failed read as a script error, although the page handles it.
const loader = `(function () {
    const cannotRun = text => {
        const notice = document.createElement('div');
        notice.className = 'notice';
        const line = document.createElement('h1');
        line.textContent = text;
        notice.append(line);
        document.querySelector('main').append(notice);
    };
    if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function') {
        cannotRun('Dieser Browser kann Tüftelmond nicht ausführen: er ist zu alt, oder WebAssembly ist ausgeschaltet.');
        return;
    }
    const damaged = () => cannotRun('Tüftelmond ließ sich nicht laden: die Seite ist unvollständig oder beschädigt.');
    const packedBytes = id => {
        const text = document.getElementById(id).textContent;
        if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(text);
        const binary = atob(text);
        const packed = new Uint8Array(binary.length);
        for (let at = 0; at < binary.length; ++at) packed[at] = binary.charCodeAt(at);
        return packed;
    };
    const readAll = (reader, chunks = [], length = 0) => reader.read().then(({done, value}) => {
        if (!done) return readAll(reader, [...chunks, value], length + value.length);
        const bytes = new Uint8Array(length);
        chunks.reduce((at, chunk) => (bytes.set(chunk, at), at + chunk.length), 0);
        return bytes;
    });
    const unpacked = id => {
        const packed = packedBytes(id);
        const bytes = new ReadableStream({
            start(source) {
                source.enqueue(packed);
                source.close();
            },
        }).pipeThrough(new DecompressionStream('gzip'));
        return readAll(bytes.getReader());
    };
    const start = ([script, module]) => {
        const program = document.createElement('script');
        program.tueftelmondModule = {
            instantiateWasm(imports, receiveInstance) {
                let instance;
                try {
                    instance = new WebAssembly.Instance(new WebAssembly.Module(module), imports);
                } catch {
                    damaged();
                    return {};
                }
                receiveInstance(instance);
                return instance.exports;
            },
            quit(status, error) {
                if (status !== 0) throw error;
            },
        };
        program.textContent = new TextDecoder().decode(script);
        document.body.append(program);
    };
    let parts;
    try {
        parts = [unpacked('program'), unpacked('module')];
    } catch {
        damaged();
        return;
    }
    Promise.all(parts).then(start, damaged);
})();`;
minify(wrapped, {ecma: 2020, format: {preamble: compileHint}}).then(({code}) => {
    const placeholders = {
        '/*module*/': packed(fs.readFileSync(wasmPath)),
        '/*program*/': packed(Buffer.from(code, 'utf8')),
        // Its indentation is left out of the page, as Emscripten leaves out the script's.
        '/*loader*/': loader.replace(/^ +/gm, ''),
    };
    for (const placeholder of Object.keys(placeholders)) {
        if (!shell.includes(placeholder)) throw new Error(`${shellPath} has no ${placeholder}`);
    }
    const page = shell.replace(/\/\*(module|program|loader)\*\//g, placeholder => placeholders[placeholder]);
    fs.writeFileSync(outputPath, page);
});
