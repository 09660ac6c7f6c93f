// The message box, modal by the page's own hand. Its keys go to the module's
// key rule with the rest (page.js); what the event does after the box waits in
// the module until the box is closed.
const boite = document.getElementById("message");
const voile = document.getElementById("voile");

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

function OuvrirMessage(texte) {
    EcrireTitre();
    document.documentElement.toggleAttribute("data-en-attente", true);
    document.getElementById("message-texte").textContent = texte;
    // A braille display shows the text beside "OK" while the box is open, as
    // the program's does: a label for braille alone, so that the box is still
    // spoken by its title, its text and "OK", each once.
    const ok = document.getElementById("message-ok");
    ok.setAttribute("aria-braillelabel", `${texte} ${ok.textContent}`);
    // Modal by hand: the layer under the box takes the pointer, and the focus
    // stays in the box (BrancherBoite). A modal dialog would make the page
    // inert, and the browser rebuild its accessibility tree: a screen reader
    // then loses the page's controls for good.
    voile.hidden = false;
    boite.show();
    ok.focus();
}

// The box is closed: the module carries out what waited for it, which may
// open the next box.
function FermerMessage() {
    voile.hidden = true;
    exports.fermerBoite();
    if (boite.open)
        return;
    // The control that has the focus again, in view whatever the page's scroll.
    if (document.activeElement !== document.body)
        document.activeElement.scrollIntoView({ block: "nearest", inline: "nearest" });
    // Whether the page has caught up with the game logic, for whoever watches it.
    document.documentElement.toggleAttribute("data-en-attente", false);
}

// OK closes the box on a click; the focus that leaves the box (a screen
// reader's browse mode moves it) comes back to it.
function BrancherBoite() {
    const ok = document.getElementById("message-ok");
    document.addEventListener("focusin", (evenement) => {
        if (boite.open && !boite.contains(evenement.target))
            ok.focus();
    });
    voile.addEventListener("mousedown", (evenement) => evenement.preventDefault());
    boite.addEventListener("close", FermerMessage);
}
