// node MakePage.cjs page.html program.js program.wasm output.html
// Writes one page: the shell with the program's script in place of /*program*/, and its
// WebAssembly inside it, gzip-compressed and in base64, which the browser unpacks with its own
// DecompressionStream. Plain base64, as Emscripten's SINGLE_FILE carries it, would make the
// page half again as large as the module.
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [shellPath, scriptPath, wasmPath, outputPath] = process.argv.slice(2);
const shell = fs.readFileSync(shellPath, 'utf8');
const script = fs.readFileSync(scriptPath, 'utf8');
const wasm = zlib.gzipSync(fs.readFileSync(wasmPath), {level: 9}).toString('base64');

// The program runs inside a function of its own, so that a browser that cannot run it gets
// one line saying so, and no script error, instead of a blank page.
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
    var Module = {
        instantiateWasm(imports, receiveInstance) {
            const text = atob('${wasm}');
            const packed = new Uint8Array(text.length);
            for (let at = 0; at < text.length; ++at) packed[at] = text.charCodeAt(at);
            new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip')))
                .arrayBuffer()
                .then(bytes => WebAssembly.instantiate(bytes, imports))
                .then(result => receiveInstance(result.instance, result.module),
                      () => cannotRun('Tüftelmond ließ sich nicht laden: die Seite ist unvollständig oder beschädigt.'));
            return {};
        },
    };
`;
if (script.includes('</script')) throw new Error(`${scriptPath} holds "</script", which would end the page's script`);
if (!shell.includes('/*program*/')) throw new Error(`${shellPath} has no /*program*/ for the script`);
fs.writeFileSync(outputPath, shell.replace('/*program*/', () => `${loader}${script}\n})();`));
