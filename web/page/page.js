// The events: the browser's clicks, keys and typing forwarded to the module,
// one event at a time, each drawn as the module returns its end.

// The controls, which the page carries as markup written from the layout data
// (web/page/controles.mjs), found by their names.
function Construire() {
    for (const c of [...disposition.controles, disposition.exposant])
        controles[c.nom] = document.getElementById(c.nom);
}

// The layout name of the control that has the focus, "" for none; the box's
// name while it is open.
function NomDuFocus() {
    if (boite.open)
        return disposition.nomBoite;
    for (let element = document.activeElement; element; element = element.parentElement) {
        if (element.id && controles[element.id] === element)
            return element.id;
    }
    return "";
}

// What the pupil has ticked and typed, which the game reads during the event.
function Lire() {
    lu.coche[2] = Choix(2).checked;
    lu.coche[3] = Choix(3).checked;
    lu.reponse = controles.reponse.value;
}

// A click on a control: the module plays it to its end, told which control
// has the focus.
let joue = false; // a gesture has been played: how to play by keys is no longer said
function Cliquer(nom) {
    if (fini || boite.open)
        return;
    Lire();
    annonce.textContent = "";
    joue = true;
    const n = VersTampon(nom);
    exports.cliquer(n, VersTampon(nom + NomDuFocus()) - n);
}

// A key press, to the module's key rule, which plays what the key does (a
// term picked, a button pressed, the focus moved among the terms, the box
// closed); the page cancels the keys it takes.
function Presser(evenement) {
    if (fini)
        return;
    const place = evenement.code ?? "";
    const nom = evenement.key ?? "";
    const focus = NomDuFocus();
    const code = nom.length === 1 ? nom.charCodeAt(0) : 0;
    const drapeaux = (evenement.ctrlKey ? 1 : 0) | (evenement.altKey ? 2 : 0) |
        (evenement.metaKey ? 4 : 0) | (evenement.repeat ? 8 : 0);
    if (!boite.open)
        Lire();
    // A key that may play clears what the last event said, as a click does,
    // so that the same words said again are heard again.
    const genre = disposition.controles.find((c) => c.nom === focus)?.genre;
    const ecrit = genre === "Edit" || genre === "Memo";
    if (!boite.open && !ecrit)
        annonce.textContent = "";
    const longueur = (texte) => encodeur.encode(texte).length;
    VersTampon(place + nom + focus);
    if (exports.presser(longueur(place), longueur(nom), longueur(focus), code < 256 ? code : 0, drapeaux))
        evenement.preventDefault();
    if (annonce.textContent || boite.open)
        joue = true;
}

// The answer box described in words once the pupil pauses in typing.
let lecture = 0;
const pauseLecture = 700; // ms
function Saisir() {
    clearTimeout(lecture);
    exports.saisir(VersTampon(controles.reponse.value));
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
    // The controls whose click the game hears; a choice as it is ticked.
    for (const c of disposition.controles) {
        if (c.clic)
            controles[c.nom].addEventListener("click", () => Cliquer(c.nom));
        else if (c.genre === "RadioButton")
            controles[c.nom].addEventListener("change", () => Cliquer(c.nom));
    }
    controles.reponse.addEventListener("input", () => {
        clearTimeout(lecture);
        lecture = setTimeout(Saisir, pauseLecture);
    });

    // The key of "²" never takes the focus from the answer box, so that a
    // phone's keyboard stays open.
    for (const type of ["pointerdown", "mousedown"])
        controles.exposant.addEventListener(type, (evenement) => evenement.preventDefault());
    controles.exposant.addEventListener("click", TaperExposant);

    // Every key, the box's included, before any element acts on it.
    document.addEventListener("keydown", Presser, { capture: true });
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
    muette.ecrire_terme = (i, adresse, longueur) => termes.push(Texte(adresse, longueur, blanc));
    const blanc = Instancier(module, muette);
    const ecrire = (texte) => {
        const utf8 = encodeur.encode(texte);
        new Uint8Array(blanc.memory.buffer, blanc.tampon(utf8.length), utf8.length).set(utf8);
        return utf8.length;
    };
    const cliquer = (nom) => blanc.cliquer(ecrire(nom), 0);
    cliquer("demar");
    cliquer("n0");
    deux = true;
    cliquer("n0");
    cliquer("n1");
    cliquer("valid");
    ecrire("Digit11");
    blanc.presser(6, 1, 0, 49, 0);
    blanc.saisir(ecrire("(x"));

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
