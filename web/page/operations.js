// The window operations that the game logic calls, and the end of each event
// as the module draws it: each changes the page's elements, held back while a
// message is open.
const annonce = document.getElementById("annonce");
const lu = { coche: { 2: false, 3: false }, reponse: "" }; // what the game logic reads
let fini = false;                                      // "Quitter" has ended the exercise

const Case = (numero) => controles[disposition.cases[numero - 1]];
// The choice "2" or "3": the question group's first and second members.
const Choix = (n) => controles[disposition.groupes.question[n - 2]].firstChild;
// The element of a control that takes the focus: a choice's mark.
const Focalisable = (nom) => controles[nom]?.querySelector("input") ?? controles[nom];

// A term's text on a label or a slot. What assistive technologies get of a term
// label comes from the module once the event is over (NommerTerme). A slot is a
// term named in words ("moins x au carré"), a screen reader saying "terme" for
// its kind where it would say "image".
function EcrireCase(element, texte, nom) {
    element.textContent = texte;
    if (!texte) {
        for (const attribut of ["role", "aria-label", "aria-roledescription"])
            element.removeAttribute(attribut);
        return;
    }
    element.setAttribute("aria-label", nom);
    element.setAttribute("role", "img");
    element.setAttribute("aria-roledescription", disposition.roleCase);
}

function Montrer(noms, visible) {
    for (const nom of noms)
        controles[nom].hidden = !visible;
}

// What a screen reader says once an event is over, in the polite live region:
// written once, and cleared when the next event starts, so that nothing is
// read again when the page comes back from behind a message. The region is a
// plain live section, not a status: Orca 48 drops a change of text that comes
// less than 100 ms after another one of the page, as Firefox's do within an
// event, but never one of a live section.
function Annoncer(texte) {
    annonce.textContent = texte;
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

const page = {
    montrer_termes(visible) {
        Operer(() => {
            for (let i = 1; i <= 10; ++i)
                Etiquette(i).hidden = !visible;
        });
    },
    montrer_reponse(visible) {
        Operer(() => Montrer(disposition.groupes.reponse, visible));
    },
    montrer_question(visible) {
        Operer(() => {
            Montrer(disposition.groupes.question, visible);
            // The choices' group with them, so that its name is not read while they are off show.
            CacherDuLecteur(Choix(2).closest("[role=radiogroup]"), !visible);
        });
    },
    // The term's text as it shows, kept from assistive technologies, which get
    // the label's name instead (NommerTerme): Firefox gives a screen reader an
    // option's text, and Orca 48 reads that text rather than the name.
    ecrire_terme(i, adresse, longueur) {
        const texte = Texte(adresse, longueur);
        Operer(() => {
            const vu = document.createElement("span");
            vu.setAttribute("aria-hidden", "true");
            vu.textContent = texte;
            Etiquette(i).replaceChildren(vu);
        });
    },
    cacher_terme(i) {
        Operer(() => {
            Etiquette(i).hidden = true;
        });
    },
    ecrire_case(numero, adresse, longueur, adresseNom, longueurNom) {
        const texte = Texte(adresse, longueur);
        const nom = Texte(adresseNom, longueurNom);
        Operer(() => EcrireCase(Case(numero), texte, nom));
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

    // The end of an event.
    montrer(adresse, longueur, visible) {
        const nom = Texte(adresse, longueur);
        Operer(() => Montrer([nom], visible));
    },
    nommer_terme(i, adresse, longueur) {
        const nom = Texte(adresse, longueur);
        Operer(() => NommerTerme(i, nom));
    },
    annoncer(adresse, longueur) {
        const texte = Texte(adresse, longueur);
        Operer(() => Annoncer(texte));
    },
    lire(adresse, longueur) {
        const nom = Texte(adresse, longueur);
        Operer(() => Annoncer(controles[nom].value));
    },
    // The control in view as it takes the focus; the answer box opens a
    // phone's keyboard.
    focaliser(adresse, longueur) {
        const nom = Texte(adresse, longueur);
        Operer(() => {
            const element = Focalisable(nom);
            element.focus();
            element.scrollIntoView({ block: "nearest", inline: "nearest" });
        });
    },
    fermer() {
        Operer(Quitter);
    },
};
