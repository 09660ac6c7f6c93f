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
const Texte = (adresse, longueur, instance = exports) =>
    decodeur.decode(new Uint8Array(instance.memory.buffer, adresse, longueur));

// Puts a text into the module's exchange buffer and returns its length in bytes.
function VersTampon(texte) {
    const utf8 = encodeur.encode(texte);
    new Uint8Array(exports.memory.buffer, exports.tampon(utf8.length), utf8.length).set(utf8);
    return utf8.length;
}

// The system calls the module's C library may import. The time of day seeds
// the random source; what it writes on its error output (the reason of an
// abort) goes to the console; any other call, which the exercise never makes,
// answers "not supported" (ENOSYS), so that the module instantiates whatever
// the release's C library links in.
const NON_PRIS_EN_CHARGE = 52;
function Systeme(module, instance) {
    const memoire = () => new DataView(instance().memory.buffer);
    const appels = {
        clock_time_get(horloge, precision, adresse) {
            memoire().setBigUint64(adresse, BigInt(Date.now()) * 1000000n, true);
            return 0;
        },
        fd_write(fd, vecteurs, nombre, ecrits) {
            const m = memoire();
            let texte = "", total = 0;
            for (let i = 0; i < nombre; i++) {
                const adresse = m.getUint32(vecteurs + 8 * i, true);
                const longueur = m.getUint32(vecteurs + 8 * i + 4, true);
                texte += Texte(adresse, longueur, instance());
                total += longueur;
            }
            (fd === 2 ? console.error : console.log)(texte);
            m.setUint32(ecrits, total, true);
            return 0;
        },
    };
    for (const { module: nom, name } of WebAssembly.Module.imports(module)) {
        if (nom === "wasi_snapshot_preview1" && !(name in appels)) appels[name] = () => NON_PRIS_EN_CHARGE;
    }
    return appels;
}

// An instance of the module over the window operations given.
function Instancier(module, operations) {
    let instance = null;
    instance = new WebAssembly.Instance(module,
        { page: operations, wasi_snapshot_preview1: Systeme(module, () => instance) }).exports;
    instance._initialize();
    instance.FormCreate();
    return instance;
}
