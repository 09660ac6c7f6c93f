// The events: the browser's clicks and keys forwarded to the module, one event
// at a time, each to its end.

// The controls, which the page carries as markup written from the layout data
// (web/page/controles.mjs): found by their names; the two choices of the
// question, ticking one unticks the other.
function Construire() {
    for (const c of [...disposition.controles, disposition.exposant])
        controles[c.nom] = document.getElementById(c.nom);
    for (const [n, autre] of [[2, 3], [3, 2]])
        Choix(n).addEventListener("change", () => { Choix(autre).checked = false; });
}

// The layout name of the control that has the focus, "" for none.
function NomDuFocus() {
    for (let element = document.activeElement; element; element = element.parentElement) {
        if (element.id && controles[element.id] === element)
            return element.id;
    }
    return "";
}

// Where the focus stands, as the key rule knows it (disposition::Focus): 0
// elsewhere, 1 a button, 2 a text box, 3 a term label; and that label.
function FocusDe(element) {
    if (element instanceof HTMLTextAreaElement || (element instanceof HTMLInputElement && element.type === "text"))
        return [2, 0];
    if (element instanceof HTMLButtonElement)
        return [1, 0];
    const i = NumeroEtiquette(element);
    return i > 0 ? [3, i] : [0, 0];
}

// What a key press does, as the module's key rule says (display/Touches.h):
// whether the key is taken, the term label to click and the one to focus.
function EffetTouche(evenement) {
    const place = evenement.code ?? "";
    const nom = evenement.key ?? "";
    const code = nom.length === 1 ? nom.charCodeAt(0) : 0;
    VersTampon(place + nom);
    const drapeaux = (evenement.ctrlKey ? 1 : 0) | (evenement.altKey ? 2 : 0) |
        (evenement.metaKey ? 4 : 0) | (evenement.repeat ? 8 : 0);
    const [focus, terme] = FocusDe(document.activeElement);
    const effet = exports.effetTouche(encodeur.encode(place).length, encodeur.encode(nom).length,
        code < 256 ? code : 0, drapeaux, focus, terme);
    return { prise: (effet & 1) !== 0, choisir: (effet >> 8) & 0xff, focaliser: (effet >> 16) & 0xff };
}

// One event of the window: what the pupil has ticked and typed is read, then
// the module's handler runs to its end, told which control has the focus.
let joue = false; // a gesture has been played: how to play by keys is no longer said
function Evenement(gestionnaire) {
    if (fini || messageOuvert || boite.open)
        return;
    lu.coche[2] = Choix(2).checked;
    lu.coche[3] = Choix(3).checked;
    lu.reponse = controles.reponse.value;
    annonce.textContent = "";
    joue = true;
    gestionnaire(VersTampon(NomDuFocus()));
}

// The key of "²": types it at the caret of the answer box, in place of the
// selection, within the box's bound, and leaves the focus there.
function TaperExposant() {
    const reponse = controles.reponse;
    const debut = reponse.selectionStart ?? reponse.value.length;
    const fin = reponse.selectionEnd ?? debut;
    if (reponse.value.length - (fin - debut) + 1 <= reponse.maxLength) {
        reponse.setRangeText(controles.exposant.textContent, debut, fin, "end");
        reponse.dispatchEvent(new Event("input", { bubbles: true }));
    }
    reponse.focus();
}

function Brancher() {
    for (const c of disposition.controles) {
        if (c.clic && c.clic !== "n0Click")
            controles[c.nom].addEventListener("click", () => Evenement((focus) => exports[c.clic](focus)));
    }
    for (let i = 1; i <= 10; ++i)
        Etiquette(i).addEventListener("click", () => Evenement((focus) => exports.n0Click(i, focus)));
    // The group's stop in the tab order follows the focus among its options.
    document.addEventListener("focusin", Arret);
    controles.reponse.addEventListener("input", () => {
        clearTimeout(lecture);
        lecture = setTimeout(DecrireReponse, pauseLecture);
    });

    // The key of "²" never takes the focus from the answer box, so that a
    // phone's keyboard stays open.
    for (const type of ["pointerdown", "mousedown"])
        controles.exposant.addEventListener(type, (evenement) => evenement.preventDefault());
    controles.exposant.addEventListener("click", TaperExposant);

    // Every key goes to the module's key rule; the page cancels what it takes
    // and clicks or focuses the term label it names.
    document.addEventListener("keydown", (evenement) => {
        if (fini || boite.open)
            return;
        const effet = EffetTouche(evenement);
        if (effet.prise)
            evenement.preventDefault();
        if (effet.choisir)
            Etiquette(effet.choisir).click();
        if (effet.focaliser)
            Etiquette(effet.focaliser).focus();
    });
    BrancherBoite();
}

// What the pupil's first gestures would otherwise wait for, done while the
// pupil reads the window. The browser compiles each of the module's functions
// at its first call: the first gestures are played once, unseen, on an
// instance of the module of its own, whose page shows nothing and has "2"
// ticked once a list is out; the compiled code serves both instances. The
// terms this instance draws are then laid out once in the terms' font, out of
// sight, so that the first list finds the font ready to shape.
function Preparer(module) {
    EcrireTitre();
    const termes = [];
    const muette = Object.fromEntries(Object.keys(page).map((nom) => [nom, () => 0]));
    let deux = false;
    muette.coche = (n) => n === 2 && deux;
    muette.ecrire_terme = (i, adresse, longueur) =>
        termes.push(decodeur.decode(new Uint8Array(blanc.memory.buffer, adresse, longueur)));
    const blanc = Instancier(module, muette);
    blanc.demarClick(0);
    blanc.n0Click(1, 0);
    deux = true;
    blanc.n0Click(1, 0);
    blanc.n0Click(2, 0);
    blanc.validClick(0);
    blanc.effetTouche(0, 0, 0, 0, 0, 0);
    blanc.arretDuGroupe(1);
    blanc.reponseParlee(0);

    const essai = document.createElement("span");
    essai.className = "invisible";
    essai.style.font = getComputedStyle(Etiquette(1)).font;
    essai.setAttribute("aria-hidden", "true");
    essai.textContent = termes.join(" ");
    document.body.append(essai);
    essai.getBoundingClientRect();
    essai.remove();
}

// Firefox on its first start gives a screen reader the page as its tab's
// only some 2 s after the load, and Orca 48 says nothing of a live region
// outside the tab it knows (tests/ecoute/README.md).
const delaiModeDEmploi = 2500; // ms

async function Demarrer() {
    // The module has been compiling and the fonts loading since the page's
    // head was read (modele.html).
    Construire();
    const module = await compilation;
    exports = Instancier(module, page);
    Brancher();
    controles.demar.focus();
    await Promise.all(chargementPolices);
    document.documentElement.dataset.pret = "";
    // How to play by keys, said once the browser has said the page is loaded
    // (a screen reader says nothing of a live region while a page loads),
    // unless the pupil has played already, whose gesture is then what is said.
    const modeDEmploi = () => setTimeout(() => joue || Annoncer(disposition.modeDEmploi), delaiModeDEmploi);
    if (document.readyState === "complete")
        modeDEmploi();
    else
        window.addEventListener("load", modeDEmploi, { once: true });
    (window.requestIdleCallback ?? setTimeout)(() => Preparer(module));
}

Demarrer();
