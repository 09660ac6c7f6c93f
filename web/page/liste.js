// The group of the terms as a list box: each term label on show with a term is
// an option, named by the module; the group is one stop of the tab order.
const groupe = document.querySelector(`.bande.${disposition.groupeTermes}`);

const Etiquette = (i) => controles[disposition.termes[i - 1].nom];
const Options = () => [...groupe.querySelectorAll("[role=option]")];

// An element kept from assistive technologies, or given back to them.
function CacherDuLecteur(element, cache) {
    if (cache)
        element.setAttribute("aria-hidden", "true");
    else
        element.removeAttribute("aria-hidden");
}

// Term label i in the group of the terms: an option named with its key and its
// place ("121 x au carré, touche 1, 1 sur 10"); with no name, out of it and
// nothing for assistive technologies, though it still takes clicks. The group
// is a list box, named, while it has an option.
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
    if (Options().length > 0) {
        groupe.setAttribute("role", "listbox");
        groupe.setAttribute("aria-label", disposition.nomListeTermes);
    } else {
        groupe.removeAttribute("role");
        groupe.removeAttribute("aria-label");
    }
}

// The group's one stop in the tab order, where its element stands among the
// controls: the option the module names (i, 0 for none); the others are
// reached by the arrows.
function Arreter(i) {
    const arret = i > 0 ? Etiquette(i) : null;
    for (const option of Options())
        option.tabIndex = option === arret ? 0 : -1;
}
