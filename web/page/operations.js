// The window operations that the game logic calls, and the end of each event
// as the module draws it: each changes the page's elements at once. What an
// event does after a message box waits in the module until the box is closed.
const annonce = document.getElementById("annonce");
const lu = { coche: { 2: false, 3: false }, reponse: "" }; // what the game logic reads
let fini = false;                                      // "Quitter" has ended the exercise

const Case = (numero) => controles[disposition.cases[numero - 1]];
// The choice "2" or "3": the question group's first and second members.
const Choix = (n) => controles[disposition.groupes.question[n - 2]].firstChild;
// The element of a control that takes the focus: a choice's mark.
const Focalisable = (nom) => controles[nom]?.querySelector("input") ?? controles[nom];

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
        for (let i = 1; i <= 10; ++i)
            Etiquette(i).hidden = !visible;
    },
    montrer_reponse(visible) {
        Montrer(disposition.groupes.reponse, visible);
    },
    montrer_question(visible) {
        Montrer(disposition.groupes.question, visible);
        // The choices' group with them, so that its name is not read while they are off show.
        CacherDuLecteur(Choix(2).closest("[role=radiogroup]"), !visible);
    },
    // The term's text as it shows, kept from assistive technologies, which get
    // the label's name instead (NommerTerme): Firefox gives a screen reader an
    // option's text, and Orca 48 reads that text rather than the name.
    ecrire_terme(i, adresse, longueur) {
        const vu = document.createElement("span");
        vu.setAttribute("aria-hidden", "true");
        vu.textContent = Texte(adresse, longueur);
        Etiquette(i).replaceChildren(vu);
    },
    cacher_terme(i) {
        Etiquette(i).hidden = true;
    },
    ecrire_case(numero, adresse, longueur) {
        Case(numero).textContent = Texte(adresse, longueur);
    },
    effacer_reponse() {
        lu.reponse = "";
        controles.reponse.value = "";
    },
    lire_reponse() {
        return VersTampon(lu.reponse);
    },
    coche(n) {
        return lu.coche[n];
    },
    decocher(n) {
        lu.coche[n] = false;
        Choix(n).checked = false;
    },
    message(adresse, longueur) {
        OuvrirMessage(Texte(adresse, longueur));
    },

    // The end of an event.
    montrer(adresse, longueur, visible) {
        Montrer([Texte(adresse, longueur)], visible);
    },
    nommer_terme(i, adresse, longueur) {
        NommerTerme(i, Texte(adresse, longueur));
    },
    // A slot is a term named in words ("moins x au carré"), a screen reader
    // saying "terme" for its kind where it would say "image"; empty, nothing.
    nommer_case(numero, adresse, longueur) {
        const element = Case(numero);
        const nom = Texte(adresse, longueur);
        if (!nom) {
            for (const attribut of ["role", "aria-label", "aria-roledescription"])
                element.removeAttribute(attribut);
            return;
        }
        element.setAttribute("aria-label", nom);
        element.setAttribute("role", "img");
        element.setAttribute("aria-roledescription", disposition.roleCase);
    },
    arreter(i) {
        Arreter(i);
    },
    // The answer box described by what it holds in words, every sign said
    // ("parenthèse, 11 x moins 9, parenthèse, au carré"): a screen reader gives
    // it with the box.
    decrire(adresse, longueur) {
        const texte = Texte(adresse, longueur);
        if (texte)
            controles.reponse.setAttribute("aria-description", texte);
        else
            controles.reponse.removeAttribute("aria-description");
    },
    annoncer(adresse, longueur) {
        Annoncer(Texte(adresse, longueur));
    },
    lire(adresse, longueur) {
        Annoncer(controles[Texte(adresse, longueur)].value);
    },
    // The control in view as it takes the focus; the answer box opens a
    // phone's keyboard.
    focaliser(adresse, longueur) {
        const element = Focalisable(Texte(adresse, longueur));
        element.focus();
        element.scrollIntoView({ block: "nearest", inline: "nearest" });
    },
    fermer_boite() {
        boite.close();
    },
    fermer() {
        Quitter();
    },
};
