// What starts as soon as the page's head is read, before the controls and the
// page's script: the module compiles on the browser's other threads, so that
// it is ready when the script needs it.
"use strict";

// The module's bytes from their base64 text, by the browser's own decoder
// where it has one.
function Octets(base64) {
    if (Uint8Array.fromBase64)
        return Uint8Array.fromBase64(base64);
    const texte = atob(base64);
    const octets = new Uint8Array(texte.length);
    for (let i = 0; i < texte.length; ++i)
        octets[i] = texte.charCodeAt(i);
    return octets;
}

const compilation = WebAssembly.compile(Octets(moduleBase64));
