// node MakePage.cjs page.html program.js program.wasm output.html
// Writes one page: the shell with the program's WebAssembly in place of /*module*/,
// gzip-compressed and in base64, and the program's script in place of /*program*/. The
// browser unpacks the module with its own DecompressionStream; plain base64, as Emscripten's
// SINGLE_FILE carries it, would make the page half again as large as the module.
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [shellPath, scriptPath, wasmPath, outputPath] = process.argv.slice(2);
const shell = fs.readFileSync(shellPath, 'utf8');
const script = fs.readFileSync(scriptPath, 'utf8');
const wasm = zlib.gzipSync(fs.readFileSync(wasmPath), {level: 9}).toString('base64');

// The program runs inside a function of its own, so that a browser that cannot run it gets
// one line saying so, and no script error, instead of a blank page. The module is compiled
// and started in the same task that unpacks it: every promise or task in between would be
// time the page stands empty. The unpacked bytes come through a reader, not a Response: Firefox
// reports a Response's failed read as a script error, although the page handles it.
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
    const packedModule = () => {
        const text = document.getElementById('module').textContent;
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
    var Module = {
        instantiateWasm(imports, receiveInstance) {
            let packed;
            try {
                packed = packedModule();
            } catch {
                damaged();
                return {};
            }
            const unpacked = new ReadableStream({
                start(source) {
                    source.enqueue(packed);
                    source.close();
                },
            }).pipeThrough(new DecompressionStream('gzip'));
            readAll(unpacked.getReader()).then(bytes => {
                let instance;
                try {
                    instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
                } catch {
                    damaged();
                    return;
                }
                receiveInstance(instance);
            }, damaged);
            return {};
        },
    };
`;
// Its indentation is left out of the page, as Emscripten leaves out the script's.
const placeholders = {'/*module*/': wasm, '/*program*/': `${loader.replace(/^ +/gm, '')}${script}\n})();`};
if (script.includes('</script')) throw new Error(`${scriptPath} holds "</script", which would end the page's script`);
for (const placeholder of Object.keys(placeholders)) {
    if (!shell.includes(placeholder)) throw new Error(`${shellPath} has no ${placeholder}`);
}
fs.writeFileSync(outputPath, shell.replace(/\/\*(module|program)\*\//g, placeholder => placeholders[placeholder]));
