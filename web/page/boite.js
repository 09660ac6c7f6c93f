// The message box, modal by the page's own hand, and the queue that holds the
// page still while it is open.
const boite = document.getElementById("message");
const voile = document.getElementById("voile");
const enAttente = [];                                  // window operations held back by a message
let messageOuvert = false;                             // a message is open, or waits in the queue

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

// While a message is open the page goes on showing the state at the moment it
// opened: every window operation after it waits in the queue and takes effect
// once the message is closed, the end of the event with them. What the game
// logic reads meanwhile comes from what it has written (the ticks and the
// answer box in `lu`; the term labels' texts, in the module), so it runs on as
// if the message had been closed.
function Operer(operation) {
    if (messageOuvert)
        enAttente.push(operation);
    else
        operation();
}

function OuvrirMessage(texte) {
    EcrireTitre();
    messageOuvert = true;
    document.documentElement.toggleAttribute("data-en-attente", true);
    document.getElementById("message-texte").textContent = texte;
    // A braille display shows the text beside "OK" while the box is open, as
    // the program's does: a label for braille alone, so that the box is still
    // spoken by its title, its text and "OK", each once.
    const ok = document.getElementById("message-ok");
    ok.setAttribute("aria-braillelabel", `${texte} ${ok.textContent}`);
    // Modal by hand: the layer under the box takes the pointer, and the keys
    // and the focus stay in the box (BrancherBoite). A modal dialog would make
    // the page inert, and the browser rebuild its accessibility tree: a screen
    // reader then loses the page's controls for good.
    voile.hidden = false;
    boite.show();
    ok.focus();
}

function FermerMessage() {
    voile.hidden = true;
    messageOuvert = false;
    while (enAttente.length > 0 && !messageOuvert)
        enAttente.shift()();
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

// OK is the default and the cancel button: a click, Enter or Escape closes the box.
// A held key closes the box once, and its repeats press nothing behind it.
// Tab keeps the focus on OK, and the focus that leaves the box (a screen
// reader's browse mode moves it) comes back to it.
function BrancherBoite() {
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
