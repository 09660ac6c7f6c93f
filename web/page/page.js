// The window of the exercise on a web page. The layout, its texts and the rules
// of the keys and the titles come from the display layer (the layout data and
// the module's exports); what is here is the page's own work: building the
// elements, turning the browser's events into calls of the module, the message
// box and the queue that holds the page still while it is open.
"use strict";

const disposition = JSON.parse(document.getElementById("disposition").textContent);
const boite = document.getElementById("message");
const voile = document.getElementById("voile");
const annonce = document.getElementById("annonce");
// The group of the terms: the band that holds the term labels.
const groupe = document.querySelector(`.bande.${disposition.groupeTermes}`);
const rangGroupe = disposition.tabulation.indexOf(disposition.groupeTermes) + 1;
const controles = {};                                  // every element of the layout, by name
const enAttente = [];                                  // window operations held back by a message
const lu = { coche: { 2: false, 3: false }, reponse: "" }; // what the game logic reads
const decodeur = new TextDecoder();
const encodeur = new TextEncoder();
let exports = null;                                    // the module's, once it is ready
let messageOuvert = false;                             // a message is open, or waits in the queue
let fini = false;                                      // "Quitter" has ended the exercise

// Texts between the page and the module: UTF-8 in the module's memory.
const Texte = (adresse, longueur) =>
    decodeur.decode(new Uint8Array(exports.memory.buffer, adresse, longueur));

// Puts a text into the module's exchange buffer and returns its length in bytes.
function VersTampon(texte) {
    const utf8 = encodeur.encode(texte);
    new Uint8Array(exports.memory.buffer, exports.tampon(utf8.length), utf8.length).set(utf8);
    return utf8.length;
}

// The title of the message boxes, from the page's file name by the program's
// rule; served at a folder's address, from the name it is built with. Written
// once, when the page has a moment or at the first message.
let titreEcrit = false;
function EcrireTitre() {
    if (titreEcrit)
        return;
    let chemin = location.pathname;
    try {
        chemin = decodeURIComponent(chemin);
    } catch {}
    if (chemin.endsWith("/"))
        chemin = "factorisation.html";
    const longueur = exports.titre(VersTampon(chemin));
    document.getElementById("message-titre").textContent = Texte(exports.tampon(longueur), longueur);
    titreEcrit = true;
}

// Where the focus stands, as the key rule knows it (disposition::Focus): 0
// elsewhere, 1 a button, 2 a text box, 3 a term label; and that label.
function FocusDe(element) {
    if (element instanceof HTMLTextAreaElement || (element instanceof HTMLInputElement && element.type === "text"))
        return [2, 0];
    if (element instanceof HTMLButtonElement)
        return [1, 0];
    const i = disposition.termes.findIndex((t) => t.nom === element?.id) + 1;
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
    let affiches = 0;
    let ecrits = 0;
    for (let i = 1; i <= 10; ++i) {
        affiches |= Etiquette(i).hidden ? 0 : 1 << i;
        ecrits |= Etiquette(i).textContent ? 1 << i : 0;
    }
    const effet = exports.effetTouche(encodeur.encode(place).length, encodeur.encode(nom).length,
        code < 256 ? code : 0, drapeaux, focus, terme, affiches, ecrits);
    return { prise: (effet & 1) !== 0, choisir: (effet >> 8) & 0xff, focaliser: (effet >> 16) & 0xff };
}

const Etiquette = (i) => controles[disposition.termes[i - 1].nom];
const Case = (numero) => controles[disposition.cases[numero - 1]];
// The choice "2" or "3": the question group's first and second members.
const Choix = (n) => controles[disposition.groupes.question[n - 2]].firstChild;

// The controls, which the page carries as markup written from the layout data
// (web/page/controles.mjs): found by their names; the two choices of the
// question, ticking one unticks the other.
function Construire() {
    for (const c of [...disposition.controles, disposition.exposant])
        controles[c.nom] = document.getElementById(c.nom);
    for (const [n, autre] of [[2, 3], [3, 2]])
        Choix(n).addEventListener("change", () => { Choix(autre).checked = false; });
}

// An element kept from assistive technologies, or given back to them.
function CacherDuLecteur(element, cache) {
    if (cache)
        element.setAttribute("aria-hidden", "true");
    else
        element.removeAttribute("aria-hidden");
}

// A term's text on a label or a slot. What assistive technologies get of a term
// label comes from the module once the event is over (NommerTerme). A slot is a
// term named in words ("moins x au carré"), a screen reader saying "terme" for
// its kind where it would say "image".
function Ecrire(element, texte, nom) {
    element.textContent = texte;
    if (disposition.termes.some((t) => t.nom === element.id))
        return;
    if (!texte) {
        for (const attribut of ["role", "aria-label", "aria-roledescription"])
            element.removeAttribute(attribut);
        return;
    }
    element.setAttribute("aria-label", nom);
    element.setAttribute("role", "img");
    element.setAttribute("aria-roledescription", disposition.roleCase);
}

// Term label i in the group of the terms: an option named with its key and its
// place ("121 x au carré, touche 1, 1 sur 10"); with no name, out of it and
// nothing for assistive technologies, though it still takes clicks. The group
// is a list box while it has an option.
function NommerTerme(i, nom) {
    const etiquette = Etiquette(i);
    CacherDuLecteur(etiquette, !nom);
    if (nom) {
        etiquette.setAttribute("role", "option");
        etiquette.setAttribute("aria-label", nom);
        etiquette.setAttribute("aria-keyshortcuts", disposition.termes[i - 1].touche);
    } else {
        for (const attribut of ["role", "aria-label", "aria-keyshortcuts", "tabindex"])
            etiquette.removeAttribute(attribut);
    }
    const options = Options();
    if (options.length > 0)
        groupe.setAttribute("role", "listbox");
    else
        groupe.removeAttribute("role");
    Arret();
}

const Options = () => [...groupe.querySelectorAll("[role=option]")];

// The group's one stop in the tab order, between the layout's controls: the
// option that has the focus, otherwise the first one; the others are reached
// by the arrows.
function Arret() {
    const options = Options();
    const focalisee = options.find((o) => o === document.activeElement && !o.hidden);
    const arret = focalisee ?? options.find((o) => !o.hidden);
    for (const option of options)
        option.tabIndex = option === arret ? rangGroupe : -1;
}

// What a screen reader says once an event is over, in the polite live region:
// written once, and cleared when the next event starts, so that nothing is
// read again when the page comes back from behind a message.
function Annoncer(texte) {
    annonce.textContent = texte;
}

// While a message is open the page goes on showing the state at the moment it
// opened: every window operation after it waits in the queue and takes effect
// once the message is closed. What the game logic reads meanwhile comes from
// what it has written (the ticks and the answer box in `lu`; the term labels'
// texts, in the module), so it runs on as if the message had been closed.
function Operer(operation) {
    if (messageOuvert)
        enAttente.push(operation);
    else
        operation();
}

// The control that had the focus when it went off show, until the page has
// put the focus back on a control on show, which a screen reader says: the
// same one if it is back (a refused term, once its message is closed), the
// next term of the group for a picked one, "Explication" for "Fermer" (the
// layout's focusApres),
// otherwise the first control on show in the tab order.
let perdu = null;
// On show and enabled; a term off the group's stop takes the focus too.
const Visible = (element) => element instanceof HTMLElement && element.checkVisibility() && !element.disabled;
const Focalisable = (element) => Visible(element) && element.tabIndex >= 0;
const Focalisables = () => disposition.tabulation.map((nom) => (nom === disposition.groupeTermes
    ? Options().find((o) => o.tabIndex > 0) : controles[nom]?.querySelector("input") ?? controles[nom]));

function Retablir() {
    const element = perdu;
    if (messageOuvert || !element)
        return;
    perdu = null;
    if (Focalisable(document.activeElement))
        return;
    const terme = disposition.termes.findIndex((t) => t.nom === element.id) + 1;
    const suivant = terme > 0 ? exports.focusApresChoix(terme) : 0;
    const cible = [element, suivant > 0 ? Etiquette(suivant) : null, controles[disposition.focusApres[element.id]]]
        .find(Visible) ?? Focalisables().find(Focalisable);
    cible?.focus();
}

// Shows or hides a control; one that takes the focus with it is remembered.
function Afficher(element, visible) {
    if (!visible && element.contains(document.activeElement) && !perdu)
        perdu = document.activeElement;
    element.hidden = !visible;
}

function OuvrirMessage(texte) {
    EcrireTitre();
    messageOuvert = true;
    document.documentElement.toggleAttribute("data-en-attente", true);
    document.getElementById("message-texte").textContent = texte;
    // Modal by hand: the layer under the box takes the pointer, and the keys
    // and the focus stay in the box (Brancher). A modal dialog would make the
    // page inert, and the browser rebuild its accessibility tree: a screen
    // reader then loses the page's controls for good.
    voile.hidden = false;
    boite.show();
    document.getElementById("message-ok").focus();
}

function FermerMessage() {
    voile.hidden = true;
    messageOuvert = false;
    while (enAttente.length > 0 && !messageOuvert)
        enAttente.shift()();
    Retablir();
    if (messageOuvert) {
        document.documentElement.toggleAttribute("data-en-attente", true);
        return;
    }
    // The control that has the focus again, in view whatever the page's scroll.
    if (document.activeElement !== document.body)
        document.activeElement.scrollIntoView({ block: "nearest", inline: "nearest" });
    // Whether the page has caught up with the game logic, for whoever watches it.
    document.documentElement.toggleAttribute("data-en-attente", false);
}

function Montrer(noms, visible) {
    for (const nom of noms)
        Afficher(controles[nom], visible);
}

// What a click that reaches no game logic does ("Explication", "Fermer",
// "Quitter"), as the layout data says.
function Agir(clic) {
    const action = disposition.actions[clic];
    Montrer(action.montrer, true);
    Montrer(action.cacher, false);
    if (action.lire)
        Annoncer(controles[action.lire].value);
    if (action.fermer)
        Quitter();
}

// The window operations that the game logic calls.
const page = {
    montrer_termes(visible) {
        Operer(() => {
            for (let i = 1; i <= 10; ++i)
                if (Etiquette(i).hidden === !!visible)
                    Afficher(Etiquette(i), visible);
        });
    },
    montrer_reponse(visible) {
        Operer(() => {
            Montrer(disposition.groupes.reponse, visible);
            if (visible) {
                // An accepted group: the pupil types the factorised form, and
                // a phone opens its keyboard on the box.
                controles.reponse.focus();
                controles.reponse.scrollIntoView({ block: "nearest", inline: "nearest" });
            }
        });
    },
    montrer_question(visible) {
        Operer(() => {
            Montrer(disposition.groupes.question, visible);
            // The choices' group with them, so that its name is not read while they are off show.
            CacherDuLecteur(Choix(2).closest("[role=radiogroup]"), !visible);
        });
    },
    ecrire_terme(i, adresse, longueur, adresseNom, longueurNom) {
        const texte = Texte(adresse, longueur);
        const nom = Texte(adresseNom, longueurNom);
        Operer(() => Ecrire(Etiquette(i), texte, nom));
    },
    cacher_terme(i) {
        Operer(() => Afficher(Etiquette(i), false));
    },
    ecrire_case(numero, adresse, longueur, adresseNom, longueurNom) {
        const texte = Texte(adresse, longueur);
        const nom = Texte(adresseNom, longueurNom);
        Operer(() => Ecrire(Case(numero), texte, nom));
    },
    effacer_reponse() {
        lu.reponse = "";
        Operer(() => {
            controles.reponse.value = "";
            DecrireReponse();
        });
    },
    lire_reponse() {
        return VersTampon(lu.reponse);
    },
    coche(n) {
        return lu.coche[n];
    },
    decocher(n) {
        lu.coche[n] = false;
        Operer(() => {
            Choix(n).checked = false;
        });
    },
    message(adresse, longueur) {
        const texte = Texte(adresse, longueur);
        Operer(() => OuvrirMessage(texte));
    },
    nommer_terme(i, adresse, longueur) {
        const nom = Texte(adresse, longueur);
        Operer(() => NommerTerme(i, nom));
    },
    annoncer(adresse, longueur) {
        const texte = Texte(adresse, longueur);
        Operer(() => Annoncer(texte));
    },
};

// One event of the window: what the pupil has ticked and typed is read, then
// the handler runs to its end.
function Evenement(gestionnaire) {
    if (fini || messageOuvert || boite.open)
        return;
    lu.coche[2] = Choix(2).checked;
    lu.coche[3] = Choix(3).checked;
    lu.reponse = controles.reponse.value;
    annonce.textContent = "";
    gestionnaire();
    Retablir();
}

// The answer box described by what it holds in words, every sign said ("parenthèse,
// 11 x moins 9, parenthèse, au carré"): a screen reader gives it with the box, and
// says it once the pupil pauses in typing.
let lecture = 0;
const pauseLecture = 700; // ms
function DecrireReponse() {
    clearTimeout(lecture);
    const reponse = controles.reponse;
    const longueur = exports.reponseParlee(VersTampon(reponse.value));
    const texte = Texte(exports.tampon(longueur), longueur);
    if (texte)
        reponse.setAttribute("aria-description", texte);
    else
        reponse.removeAttribute("aria-description");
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

// A page that the browser does not let close ends the exercise where it
// stands, says so in one line, and takes no more keys.
function Quitter() {
    window.close();
    fini = true;
    const ligne = document.createElement("p");
    ligne.className = "fin police-Fenetre";
    ligne.textContent = disposition.texteFin;
    document.body.replaceChildren(ligne);
}

function Brancher() {
    const gestionnaires = {
        demarClick: () => Evenement(() => exports.demarClick()),
        validClick: () => Evenement(() => exports.validClick()),
        aideClick: () => Agir("aideClick"),
        fermClick: () => {
            Agir("fermClick");
            Retablir();
        },
        quitClick: () => Agir("quitClick"),
    };
    for (const c of disposition.controles) {
        if (c.clic && c.clic !== "n0Click")
            controles[c.nom].addEventListener("click", gestionnaires[c.clic]);
    }
    for (let i = 1; i <= 10; ++i)
        Etiquette(i).addEventListener("click", () => Evenement(() => exports.n0Click(i)));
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

    // OK is the default and the cancel button: a click, Enter or Escape closes the box.
    // A held key closes the box once, and its repeats press nothing behind it.
    // Tab keeps the focus on OK, and the focus that leaves the box comes back to it.
    const ok = document.getElementById("message-ok");
    document.addEventListener("keydown", (evenement) => {
        if (!boite.open)
            return;
        if (["Enter", "Escape", "Tab"].includes(evenement.key))
            evenement.preventDefault();
        if (evenement.key === "Tab")
            ok.focus();
        else if ((evenement.key === "Enter" || evenement.key === "Escape") && !evenement.repeat)
            boite.close();
    }, { capture: true });
    document.addEventListener("focusin", (evenement) => {
        if (boite.open && !boite.contains(evenement.target))
            ok.focus();
    });
    voile.addEventListener("mousedown", (evenement) => evenement.preventDefault());
    boite.addEventListener("close", FermerMessage);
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
    const blanc = new WebAssembly.Instance(module, { page: muette, wasi_snapshot_preview1: Horloge(() => blanc) }).exports;
    blanc._initialize();
    blanc.FormCreate();
    blanc.demarClick();
    blanc.n0Click(1);
    deux = true;
    blanc.n0Click(1);
    blanc.n0Click(2);
    blanc.validClick();
    blanc.effetTouche(0, 0, 0, 0, 0, 0, 0, 0);
    blanc.focusApresChoix(1);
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

const delaiModeDEmploi = 1000; // ms

async function Demarrer() {
    // The module has been compiling and the fonts loading since the page's
    // head was read (modele.html).
    Construire();
    const module = await compilation;
    exports = new WebAssembly.Instance(module, { page, wasi_snapshot_preview1: Horloge(() => exports) }).exports;
    exports._initialize();
    exports.FormCreate();
    Brancher();
    controles.demar.focus();
    await Promise.all(chargementPolices);
    document.documentElement.dataset.pret = "";
    // How to play by keys, said once the browser has said the page is loaded
    // (a screen reader says nothing of a live region while a page loads).
    const modeDEmploi = () => setTimeout(() => Annoncer(disposition.modeDEmploi), delaiModeDEmploi);
    if (document.readyState === "complete")
        modeDEmploi();
    else
        window.addEventListener("load", modeDEmploi, { once: true });
    (window.requestIdleCallback ?? setTimeout)(() => Preparer(module));
}

Demarrer();
