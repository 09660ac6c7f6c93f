// The window of the exercise on a web page, in five scripts put together in
// this order (web/assembler.mjs): the bridge to the module (here), the message
// box, the list box of the terms, the window operations, and the events. The
// layout, its texts and every rule (the keys, what is said, where the focus
// goes) come from the display layer, through the layout data and the module's
// exports; the scripts build the elements, forward the browser's events and
// draw what the module returns.
"use strict";

const disposition = JSON.parse(document.getElementById("disposition").textContent);
const controles = {};                                  // every element of the layout, by name
const decodeur = new TextDecoder();
const encodeur = new TextEncoder();
let exports = null;                                    // the module's, once it is ready

// Texts between the page and the module: UTF-8 in the module's memory.
const Texte = (adresse, longueur) =>
    decodeur.decode(new Uint8Array(exports.memory.buffer, adresse, longueur));

// Puts a text into the module's exchange buffer and returns its length in bytes.
function VersTampon(texte) {
    const utf8 = encodeur.encode(texte);
    new Uint8Array(exports.memory.buffer, exports.tampon(utf8.length), utf8.length).set(utf8);
    return utf8.length;
}

// The time of day that seeds the random source, written into the memory of
// the instance that asks for it.
const Horloge = (instance) => ({
    clock_time_get(horloge, precision, adresse) {
        const nanosecondes = BigInt(Date.now()) * 1000000n;
        new DataView(instance().memory.buffer).setBigUint64(adresse, nanosecondes, true);
        return 0;
    },
});

// An instance of the module over the window operations given.
function Instancier(module, operations) {
    let instance = null;
    instance = new WebAssembly.Instance(module, { page: operations, wasi_snapshot_preview1: Horloge(() => instance) })
        .exports;
    instance._initialize();
    instance.FormCreate();
    return instance;
}
