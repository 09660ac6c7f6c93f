// The window of the exercise on a web page: the controls built from the layout
// table, the module of the exercise and the game logic behind them, and the
// modal message box.
"use strict";

const disposition = JSON.parse(document.getElementById("disposition").textContent);
const client = document.getElementById("client");
const boite = document.getElementById("message");
const annonce = document.getElementById("annonce");
const controles = {};

// The title of the message boxes: the page's file name without its folder, cut
// at the first full stop, its first character unchanged and the others in
// lower case ("factorisation.html" gives "factorisation").
function TitreDepuisFichier(chemin) {
    let nom = chemin.slice(chemin.lastIndexOf("/") + 1);
    const point = nom.indexOf(".");
    if (point >= 0)
        nom = nom.slice(0, point);
    const premier = String.fromCodePoint(nom.codePointAt(0) ?? 0).length;
    return nom.slice(0, premier) + nom.slice(premier).toLowerCase();
}

// The page's file name; served at a folder's address, the name it is built with.
function NomDeFichier() {
    let chemin = location.pathname;
    try {
        chemin = decodeURIComponent(chemin);
    } catch {}
    return chemin.endsWith("/") ? "factorisation.html" : chemin;
}

function AppliquerPolice(element, quelle) {
    const police = disposition.polices[quelle];
    element.style.fontFamily = `"${police.embarquee}"`;
    element.style.fontSize = `${police.pixels}px`;
    element.style.fontStyle = police.italique ? "italic" : "normal";
}

// One control at its place, as the layout table gives it.
function Creer(c, index) {
    let element;
    switch (c.genre) {
    case "Label":
        element = document.createElement("div");
        element.textContent = c.caption;
        break;
    case "Button":
        element = document.createElement("button");
        element.type = "button";
        element.textContent = c.caption;
        break;
    case "Edit":
        element = document.createElement("input");
        element.type = "text";
        element.autocomplete = "off";
        element.spellcheck = false;
        element.maxLength = disposition.longueurMaximale;
        element.value = c.caption;
        break;
    case "Memo":
        element = document.createElement("textarea");
        element.maxLength = disposition.longueurMaximale;
        element.value = c.caption;
        element.spellcheck = false;
        break;
    case "RadioButton": {
        // The whole rectangle takes clicks; the caption stands right of the mark.
        element = document.createElement("label");
        const choix = document.createElement("input");
        choix.type = "radio";
        choix.id = `${c.nom}-choix`;
        element.append(choix, document.createTextNode(c.caption));
        break;
    }
    }
    element.id = c.nom;
    element.classList.add("controle", c.genre, c.alignement);
    if (c.autoSize)
        element.classList.add("autoSize");
    Object.assign(element.style, {
        left: `${c.left}px`,
        top: `${c.top}px`,
        width: `${c.width}px`,
        height: `${c.height}px`,
        // Labels lie beneath every other kind; otherwise later above earlier.
        zIndex: String(c.genre === "Label" ? index : 100 + index),
    });
    AppliquerPolice(element, c.police);
    const focalisable = c.genre === "RadioButton" ? element.firstChild : element;
    if (c.tab >= 0)
        focalisable.tabIndex = c.tab + 1;
    element.hidden = !c.visible;
    controles[c.nom] = element;
    return element;
}

function Construire() {
    let largeur = disposition.porteeHorizontale;
    let hauteur = disposition.porteeVerticale;
    disposition.controles.forEach((c, index) => {
        client.append(Creer(c, index));
        largeur = Math.max(largeur, c.left + c.width);
        hauteur = Math.max(hauteur, c.top + c.height);
    });
    // Every control can be scrolled into view.
    client.style.width = `${largeur}px`;
    client.style.height = `${hauteur}px`;

    // The two choices: one group named by the question, ticking one unticks the other.
    const groupe = document.createElement("div");
    groupe.setAttribute("role", "radiogroup");
    groupe.setAttribute("aria-labelledby", "Label1");
    controles.RB1.before(groupe);
    groupe.append(controles.RB1, controles.RB2);
    for (const [nom, autre] of [["RB1", "RB2"], ["RB2", "RB1"]]) {
        controles[nom].firstChild.addEventListener("change", () => {
            controles[autre].firstChild.checked = false;
        });
    }
    controles.reponse.setAttribute("aria-labelledby", "Label2");
    for (let i = 1; i <= 10; ++i) {
        const etiquette = Etiquette(i);
        etiquette.setAttribute("role", "button");
        etiquette.setAttribute("aria-keyshortcuts", disposition.termes[i - 1].touche);
        etiquette.setAttribute("aria-description", disposition.termes[i - 1].description);
    }
    AppliquerPolice(boite, "Fenetre");
    document.getElementById("message-titre").textContent = TitreDepuisFichier(NomDeFichier());
}

const Etiquette = (i) => controles[`n${i - 1}`];
const Case = (numero) => controles[`s${numero}`];
// The choice "2" or "3": the question group's first and second members.
const Choix = (n) => controles[disposition.groupes.question[n - 2]].firstChild;

// While a message is open the page goes on showing the state at the moment it
// opened: every window operation after it waits in this queue and takes effect
// once the message is closed. What the game logic reads meanwhile comes from
// what it has written (the ticks and the answer box, below; the term labels'
// texts, in the module), so it runs on as if the message had been closed.
const enAttente = [];
let messageOuvert = false;
const lu = { coche: { 2: false, 3: false }, reponse: "" };

function Operer(operation) {
    if (messageOuvert)
        enAttente.push(operation);
    else
        operation();
}

function OuvrirMessage(texte) {
    messageOuvert = true;
    document.documentElement.toggleAttribute("data-en-attente", true);
    document.getElementById("message-texte").textContent = texte;
    boite.showModal();
}

function FermerMessage() {
    messageOuvert = false;
    while (enAttente.length > 0 && !messageOuvert)
        enAttente.shift()();
    // Whether the page has caught up with the game logic, for whoever watches it.
    document.documentElement.toggleAttribute("data-en-attente", messageOuvert);
}

function Montrer(noms, visible) {
    for (const nom of noms)
        controles[nom].hidden = !visible;
}

// A term's text on a label or a slot, and its name in words for assistive
// technologies ("moins x au carré"); an empty label has no name.
function Ecrire(etiquette, texte, nom) {
    etiquette.textContent = texte;
    if (nom)
        etiquette.setAttribute("aria-label", nom);
    else
        etiquette.removeAttribute("aria-label");
}

let exports;
const decodeur = new TextDecoder();
const encodeur = new TextEncoder();
const Texte = (adresse, longueur) =>
    decodeur.decode(new Uint8Array(exports.memory.buffer, adresse, longueur));

// The window operations that the game logic calls.
const page = {
    montrer_termes(visible) {
        Operer(() => {
            for (let i = 1; i <= 10; ++i)
                if (Etiquette(i).hidden === !!visible)
                    Etiquette(i).hidden = !visible;
        });
    },
    montrer_reponse(visible) {
        Operer(() => {
            Montrer(disposition.groupes.reponse, visible);
            if (visible) {
                // An accepted group: the pupil types the factorised form.
                controles.reponse.focus();
                annonce.textContent = "";
                annonce.textContent = disposition.annonceAcceptation;
            }
        });
    },
    montrer_question(visible) {
        Operer(() => Montrer(disposition.groupes.question, visible));
    },
    ecrire_terme(i, adresse, longueur, adresseNom, longueurNom) {
        const texte = Texte(adresse, longueur);
        const nom = Texte(adresseNom, longueurNom);
        Operer(() => Ecrire(Etiquette(i), texte, nom));
    },
    cacher_terme(i) {
        Operer(() => {
            Etiquette(i).hidden = true;
        });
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
        });
    },
    lire_reponse() {
        const utf8 = encodeur.encode(lu.reponse);
        const adresse = exports.tampon(utf8.length);
        new Uint8Array(exports.memory.buffer, adresse, utf8.length).set(utf8);
        return utf8.length;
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
};

// One event of the window: what the pupil has ticked and typed is read, then
// the handler runs to its end.
function Evenement(gestionnaire) {
    if (fini || messageOuvert || boite.open)
        return;
    lu.coche[2] = Choix(2).checked;
    lu.coche[3] = Choix(3).checked;
    lu.reponse = controles.reponse.value;
    gestionnaire();
}

function MontrerExplication(visible) {
    Montrer(disposition.groupes.explication, visible);
}

let fini = false;

function Quitter() {
    window.close();
    // A page that the browser does not let close ends the exercise where it
    // stands, and takes no more keys.
    fini = true;
    document.body.replaceChildren();
}

function Brancher() {
    const gestionnaires = {
        demarClick: () => Evenement(() => exports.demarClick()),
        validClick: () => Evenement(() => exports.validClick()),
        aideClick: () => MontrerExplication(true),
        fermClick: () => MontrerExplication(false),
        quitClick: () => Quitter(),
    };
    for (const c of disposition.controles) {
        if (c.clic && c.clic !== "n0Click")
            controles[c.nom].addEventListener("click", gestionnaires[c.clic]);
    }
    for (let i = 1; i <= 10; ++i)
        Etiquette(i).addEventListener("click", () => Evenement(() => exports.n0Click(i)));

    // Keys 1 to 9 and 0 click the term labels on show, unless a text box has the
    // focus. A held key clicks once: its repeats press no button and pick no term.
    document.addEventListener("keydown", (evenement) => {
        if (fini || boite.open || evenement.ctrlKey || evenement.altKey || evenement.metaKey)
            return;
        const cible = evenement.target;
        if (evenement.repeat && cible instanceof HTMLButtonElement &&
            (evenement.key === "Enter" || evenement.key === " ")) {
            evenement.preventDefault();
            return;
        }
        if (cible instanceof HTMLTextAreaElement ||
            (cible instanceof HTMLInputElement && cible.type === "text") || evenement.repeat)
            return;
        const i = disposition.termes.findIndex((t) => t.touche === evenement.key) + 1;
        if (i > 0 && !Etiquette(i).hidden) {
            evenement.preventDefault();
            Etiquette(i).click();
        }
    });

    // OK is the default and the cancel button: a click, Enter or Escape closes the box.
    // A held key closes the box once, and its repeats press nothing behind it.
    boite.addEventListener("keydown", (evenement) => {
        if (evenement.key === "Enter") {
            evenement.preventDefault();
            if (!evenement.repeat)
                boite.close();
        }
    });
    boite.addEventListener("close", FermerMessage);
}

async function Demarrer() {
    // Both fonts load and the module compiles while the controls are built, so
    // that the first list shows at once in its own font.
    const polices = Object.values(disposition.polices).map((p) =>
        document.fonts.load(`${p.italique ? "italic " : ""}${p.pixels}px "${p.embarquee}"`));
    const texte = atob(moduleBase64);
    const octets = new Uint8Array(texte.length);
    for (let i = 0; i < texte.length; ++i)
        octets[i] = texte.charCodeAt(i);
    const wasi = {
        // The time of day that seeds the random source.
        clock_time_get(horloge, precision, adresse) {
            const nanosecondes = BigInt(Date.now()) * 1000000n;
            new DataView(exports.memory.buffer).setBigUint64(adresse, nanosecondes, true);
            return 0;
        },
    };
    const module = WebAssembly.instantiate(octets, { page, wasi_snapshot_preview1: wasi });
    Construire();
    exports = (await module).instance.exports;
    exports._initialize();
    exports.FormCreate();
    Brancher();
    controles.demar.focus();
    await Promise.all(polices);
    document.documentElement.dataset.pret = "";
}

Demarrer();
