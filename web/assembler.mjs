// Puts the page together as one self-contained file: the layout, the module,
// the script, the styles and the fonts inlined, the controls as markup.
//   node assembler.mjs DISPOSITION.json MODULE.wasm POLICES/ SORTIE.html
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Client, StylesBandes, StylesPolices, echapper } from "./page/controles.mjs";

const [disposition, module, polices, sortie] = process.argv.slice(2);
const ici = (nom) => readFileSync(new URL(`page/${nom}`, import.meta.url), "utf8");
const json = readFileSync(disposition, "utf8").trim();
const donneesDisposition = JSON.parse(json);
const { caption, etendue, polices: definitions } = donneesDisposition;

// The fonts the program carries in place of those of the layout, under their
// own family names, as the build step of the fonts writes them
// (ComicNeue-Regular.woff2).
const faces = Object.values(definitions).map(({ embarquee, fichier, italique }) => {
    const donnees = readFileSync(join(polices, `${fichier}.woff2`)).toString("base64");
    return `@font-face { font-family: "${embarquee}"; font-style: ${italique ? "italic" : "normal"}; ` +
        `src: url(data:font/woff2;base64,${donnees}) format("woff2"); font-display: block; }`;
});

// The narrow arrangement: a viewport that does not hold the window's extent.
const etroit = `not all and (min-width: ${etendue.width}px) and (min-height: ${etendue.height}px)`;

// The layout data with every character past ASCII as an escape: the same
// data, and a page that stays one-byte text (see below).
const donnees = json.replace(/[^\u0000-\u007f]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, "0")}`);

// The page's scripts, in the order each stands on those before it: the bridge
// to the module, the message box, the list box of the terms, the window
// operations, the events.
const scripts = ["pont.js", "boite.js", "liste.js", "operations.js", "page.js"];

const remplacements = {
    "{{titre}}": echapper(caption),
    "/*{{amorce}}*/": ici("amorce.js"),
    "/*{{polices}}*/": [...faces, StylesPolices(definitions)].join("\n"),
    "/*{{styles}}*/": ici("page.css").replace("/*{{etroit}}*/", etroit)
        .replace("/*{{bandes}}*/", StylesBandes(donneesDisposition)),
    "<!--{{client}}-->": Client(donneesDisposition),
    "{{disposition}}": donnees,
    "{{module}}": readFileSync(module).toString("base64"),
    "/*{{script}}*/": scripts.map(ici).join("\n"),
};
let page = ici("modele.html");
for (const [marque, contenu] of Object.entries(remplacements))
    page = page.replace(marque, () => contenu);
// A browser keeps a page whose characters are all Latin-1 as one-byte text;
// one character past it (a typographic apostrophe) and it reads, decodes and
// parses the whole file as two-byte text, which costs the page milliseconds
// before anything shows.
const large = page.match(/[^\u0000-\u00ff]/u);
if (large)
    throw new Error(`${sortie}: "${large[0]}" at ${large.index} is past Latin-1: write it as an escape`);
writeFileSync(sortie, page);
