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

// One control: its place and size from the layout table as custom
// properties, which the style sheet sets on a wide screen and lets the
// control flow by on a narrow one; labels beneath every other kind, otherwise
// later above earlier; its font's class; its rank in the keyboard's order. A term
// label starts with no term: no button, nothing for assistive technologies.
function Controle(d, c, index, tabIndex) {
    const classes = ["controle", c.genre, c.alignement, ClassePolice(c.police), ...(c.autoSize ? ["autoSize"] : [])]
        .join(" ");
    const style = ["left", "top", "width", "height"].map((p) => `--${p}: ${c[p]}px;`).join(" ") +
        ` z-index: ${c.genre === "Label" ? index : 100 + index};`;
    const commun = { id: c.nom, class: classes, style, hidden: !c.visible };
    const rang = tabIndex.get(c.nom);
    switch (c.genre) {
    case "Label": {
        const terme = d.termes.some((t) => t.nom === c.nom);
        return `<div${attributs({ ...commun, "aria-hidden": terme ? "true" : undefined })}>` +
            `${terme ? "" : echapper(c.caption)}</div>`;
    }
    case "Button":
        return `<button${attributs({ type: "button", ...commun, tabindex: rang,
            "aria-label": c.nom === d.exposant.nom ? d.nomExposant : undefined })}>${echapper(c.caption)}</button>`;
    case "Edit":
        // A phone's keyboard neither capitalises, corrects nor completes the answer.
        return `<input${attributs({ type: "text", ...commun, value: c.caption, maxlength: d.longueurMaximale,
            autocomplete: "off", spellcheck: "false", autocapitalize: "off", autocorrect: "off", tabindex: rang,
            "aria-labelledby": c.nom === "reponse" ? "Label2" : undefined })}>`;
    case "Memo":
        // The line break after the tag is the parser's, not the text's.
        return `<textarea${attributs({ ...commun, maxlength: d.longueurMaximale, spellcheck: "false",
            tabindex: rang })}>\n${echapper(c.caption)}</textarea>`;
    case "RadioButton":
        // The whole rectangle takes clicks; the caption stands right of the mark.
        return `<label${attributs(commun)}><input${attributs({ type: "radio", id: `${c.nom}-choix`,
            tabindex: rang })}>${echapper(c.caption)}</label>`;
    }
    throw new Error(`${c.nom}: no markup for a control of kind ${c.genre}`);
}

// The client area: the bands of the narrow arrangement in their order, each as
// wide as its widest control at least (on a wide screen they make no box of
// their own and every control lies at its place); the two choices in one
// group named by the question, and nothing for assistive technologies while
// they are off show; the keyboard's order the layout's, on either
// arrangement, the key of "²" taking no focus.
export function Client(d) {
    const tous = [...d.controles, d.exposant];
    const tabIndex = new Map(d.tabulation.map((nom, rang) => [nom, rang + 1]));
    tabIndex.set(d.exposant.nom, -1);
    const markup = new Map(tous.map((c, index) => [c.nom, Controle(d, c, index, tabIndex)]));
    const choix = d.groupes.question.slice(0, 2); // "2" and "3"
    const cacheChoix = tous.filter((c) => choix.includes(c.nom)).every((c) => !c.visible);
    const bandes = d.bandes.map(({ nom, membres }) => {
        const largeur = Math.max(...tous.filter((c) => membres.includes(c.nom)).map((c) => c.width));
        const contenu = membres.filter((m) => !choix.includes(m) || m === choix[0]).map((m) => (m === choix[0]
            ? `<div class="choix" role="radiogroup" aria-labelledby="Label1"${cacheChoix ? ' aria-hidden="true"' : ""}>` +
              `${choix.map((c) => markup.get(c)).join("")}</div>`
            : markup.get(m)));
        return `<div class="bande ${echapper(nom)}" style="--colonne: ${largeur}px;">${contenu.join("")}</div>`;
    });
    // No white space between the elements: no text node the layout would see.
    return `<main id="client" style="--largeur: ${d.etendue.width}px; --hauteur: ${d.etendue.height}px;">` +
        `${bandes.join("")}</main>`;
}
