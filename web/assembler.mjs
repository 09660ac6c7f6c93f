// Puts the page together as one self-contained file: the layout, the module,
// the script, the styles and the fonts inlined.
//   node assembler.mjs DISPOSITION.json MODULE.wasm POLICES/ SORTIE.html
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [disposition, module, polices, sortie] = process.argv.slice(2);
const ici = (nom) => readFileSync(new URL(`page/${nom}`, import.meta.url), "utf8");
const json = readFileSync(disposition, "utf8").trim();
const { caption, etendue, polices: definitions } = JSON.parse(json);

// The fonts the program carries in place of those of the layout, under their
// own family names, as the build step of the fonts writes them
// (ComicNeue-Regular.woff2).
const faces = Object.values(definitions).map(({ embarquee, fichier, italique }) => {
    const donnees = readFileSync(join(polices, `${fichier}.woff2`)).toString("base64");
    return `@font-face { font-family: "${embarquee}"; font-style: ${italique ? "italic" : "normal"}; ` +
        `src: url(data:font/woff2;base64,${donnees}) format("woff2"); font-display: block; }`;
});

const echapper = (texte) =>
    texte.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

// The narrow arrangement: a viewport that does not hold the window's extent.
const etroit = `not all and (min-width: ${etendue.width}px) and (min-height: ${etendue.height}px)`;

const remplacements = {
    "{{titre}}": echapper(caption),
    "/*{{polices}}*/": faces.join("\n"),
    "/*{{styles}}*/": ici("page.css").replace("/*{{etroit}}*/", etroit),
    "{{disposition}}": json,
    "{{module}}": readFileSync(module).toString("base64"),
    "/*{{script}}*/": ici("page.js"),
};
let page = ici("modele.html");
for (const [marque, contenu] of Object.entries(remplacements))
    page = page.replace(marque, () => contenu);
writeFileSync(sortie, page);
