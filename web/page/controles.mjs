// The window's controls as markup, written from the layout data when the page
// is put together, so that the browser builds them while it reads the page
// instead of a script building them one by one once it has read it. The
// script then finds them by their names and brings them to life.

// Text and attribute values as HTML: the markup characters escaped, and any
// character past Latin-1 as a character reference, so that the whole page
// reads as one-byte text.
export const echapper = (texte) => String(texte)
    .replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;").replaceAll('"', "&quot;")
    .replace(/[^\u0000-\u00ff]/gu, (c) => `&#x${c.codePointAt(0).toString(16)};`);

const attributs = (liste) => Object.entries(liste)
    .filter(([, valeur]) => valeur !== undefined && valeur !== false)
    .map(([nom, valeur]) => (valeur === true ? ` ${nom}` : ` ${nom}="${echapper(valeur)}"`))
    .join("");

// The class that gives an element one of the layout's fonts, and the rule of
// each such class.
export const ClassePolice = (nom) => `police-${nom}`;
export const StylesPolices = (polices) => Object.entries(polices).map(([nom, police]) =>
    `.${ClassePolice(nom)} { font-family: "${police.embarquee}"; font-size: ${police.pixels}px; ` +
    `font-style: ${police.italique ? "italic" : "normal"}; }`).join("\n");

// The class that gives an element one of the layout's colours.
const ClasseCouleur = (nom) => `couleur-${nom}`;

// One control: its place and size from the layout table as custom
// properties, which the style sheet sets on a wide screen and lets the
// control flow by on a narrow one, with the rank of its band there; labels
// beneath every other kind, otherwise later above earlier; the classes of its
// font and its colour.
// No control has a rank of its own in the keyboard's order, which is the
// order of the elements; the key of "²" takes no focus. A text box is named
// by the caption the layout data gives it. A term label starts with no term:
// no button, nothing for assistive technologies.
function Controle(d, c, index, bande) {
    const classes = ["controle", c.genre, c.alignement, ClassePolice(c.police), ClasseCouleur(c.couleur),
        ...(c.autoSize ? ["autoSize"] : [])].join(" ");
    const style = ["left", "top", "width", "height"].map((p) => `--${p}: ${c[p]}px;`).join(" ") +
        ` --ordre: ${2 * bande.rang}; z-index: ${c.genre === "Label" ? index : 100 + index};`;
    const commun = { id: c.nom, class: classes, style, hidden: !c.visible, "data-bande": bande.nom };
    const legende = d.legendes[c.nom];
    switch (c.genre) {
    case "Label": {
        const terme = d.termes.some((t) => t.nom === c.nom);
        return `<div${attributs({ ...commun, "aria-hidden": terme ? "true" : undefined })}>` +
            `${terme ? "" : echapper(c.caption)}</div>`;
    }
    case "Button":
        return `<button${attributs({ type: "button", ...commun, tabindex: c.nom === d.exposant.nom ? -1 : undefined,
            "aria-label": c.nom === d.exposant.nom ? d.nomExposant : undefined })}>${echapper(c.caption)}</button>`;
    case "Edit":
        // A phone's keyboard neither capitalises, corrects nor completes the answer.
        return `<input${attributs({ type: "text", ...commun, value: c.caption, maxlength: d.longueurMaximale,
            autocomplete: "off", spellcheck: "false", autocapitalize: "off", autocorrect: "off",
            "aria-labelledby": legende })}>`;
    case "Memo":
        // The line break after the tag is the parser's, not the text's.
        return `<textarea${attributs({ ...commun, maxlength: d.longueurMaximale, spellcheck: "false",
            "aria-labelledby": legende })}>\n${echapper(c.caption)}</textarea>`;
    case "RadioButton":
        // The whole rectangle takes clicks; the caption stands right of the mark.
        return `<label${attributs(commun)}><input${attributs({ type: "radio", id: `${c.nom}-choix` })}>` +
            `${echapper(c.caption)}</label>`;
    }
    throw new Error(`${c.nom}: no markup for a control of kind ${c.genre}`);
}

// The controls in the keyboard's order, the layout's tab order, which Tab, the
// browser and a screen reader all follow as the elements come. A control that
// takes no focus stands by the one of its band that it goes with: before the
// next one that takes the focus (a prompt before its box), otherwise after the
// one before (the key of "²" after the answer box); a band with none comes after
// the bands before it. The terms share their group's place in the tab order.
function OrdreDesControles(d) {
    const rangs = new Map(d.tabulation.map((nom, rang) => [nom, rang]));
    const places = [];
    let apres = -1;
    d.bandes.forEach(({ nom, membres }, b) => {
        const propres = membres.map((m) => rangs.get(nom === d.groupeTermes ? nom : m));
        membres.forEach((m, k) => {
            const rang = propres[k] ?? propres.slice(k + 1).find((r) => r !== undefined) ??
                propres.slice(0, k).findLast((r) => r !== undefined) ?? apres;
            places.push({ nom: m, rang, b, k });
        });
        apres = Math.max(apres, ...propres.filter((r) => r !== undefined));
    });
    return places.sort((x, y) => x.rang - y.rang || x.b - y.b || x.k - y.k).map((p) => p.nom);
}

// The client area. The window's caption heads it, for a screen reader alone.
// The controls come in the keyboard's order (above); the terms stay together
// in one element, their list box, and the two choices in one group named by
// the question, nothing for assistive technologies while they are off show.
// On a narrow screen the style sheet flows them into the layout's bands, in
// their order: each control carries its band's rank, and an empty mark after
// each band ends its rows; the terms' element is as wide as a term at least.
export function Client(d) {
    const tous = [...d.controles, d.exposant];
    const bandeDe = new Map(d.bandes.flatMap(({ nom, membres }, rang) => membres.map((m) => [m, { nom, rang }])));
    const markup = new Map(tous.map((c, index) => [c.nom, Controle(d, c, index, bandeDe.get(c.nom))]));
    const choix = d.groupes.question.slice(0, 2); // "2" and "3"
    const cacheChoix = tous.filter((c) => choix.includes(c.nom)).every((c) => !c.visible);
    const termes = d.bandes.find((b) => b.nom === d.groupeTermes);
    const ensembles = [
        {
            membres: termes.membres,
            ouvrir: () => {
                const { rang } = bandeDe.get(termes.membres[0]);
                const largeur = Math.max(...tous.filter((c) => termes.membres.includes(c.nom)).map((c) => c.width));
                return `<div class="bande ${echapper(termes.nom)}" style="--ordre: ${2 * rang}; --colonne: ${largeur}px;">`;
            },
        },
        {
            membres: choix,
            ouvrir: () => `<div class="choix" role="radiogroup" aria-labelledby="Label1" ` +
                `style="--ordre: ${2 * bandeDe.get(choix[0]).rang};"${cacheChoix ? ' aria-hidden="true"' : ""}>`,
        },
    ];
    const ordre = OrdreDesControles(d);
    const contenu = [];
    for (const [k, nom] of ordre.entries()) {
        const ensemble = ensembles.find((e) => e.membres.includes(nom));
        if (!ensemble) {
            contenu.push(markup.get(nom));
        } else if (nom === ensemble.membres[0]) {
            // Its members one after the other in the keyboard's order, or its element would break it.
            if (ordre.slice(k, k + ensemble.membres.length).join() !== ensemble.membres.join())
                throw new Error(`${ensemble.membres.join(", ")}: not together in the keyboard's order`);
            contenu.push(`${ensemble.ouvrir()}${ensemble.membres.map((m) => markup.get(m)).join("")}</div>`);
        }
    }
    const sauts = d.bandes.map(({ nom }, rang) =>
        `<div class="saut" data-fin="${echapper(nom)}" style="--ordre: ${2 * rang + 1};"></div>`);
    // No white space between the elements: no text node the layout would see.
    return `<main id="client" style="--largeur: ${d.etendue.width}px; --hauteur: ${d.etendue.height}px;">` +
        `<h1 class="invisible">${echapper(d.caption)}</h1>${contenu.join("")}${sauts.join("")}</main>`;
}

// On a narrow screen, the mark that ends a band's rows takes no room while
// none of the band's controls is on show.
export const StylesBandes = (d) => d.bandes.map(({ nom }) =>
    `#client:not(:has([data-bande="${nom}"]:not([hidden]))) > .saut[data-fin="${nom}"] { display: none; }`)
    .join("\n");
