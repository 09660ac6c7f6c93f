"""Checks a listening session's transcript against the table of what must be
heard and read (attendu.tsv): at each gesture, each phrase of rule "une fois"
is heard whole exactly once, neither missing, cut, nor said twice (of phrases
given as alternatives, "a | b", one is heard once); a phrase of rule "jamais"
is never sent to speech; a phrase of rule "affiché" is on one of the lines Orca
wrote for a braille display at least (of alternatives, one of them), and one
of rule "jamais affiché" on none. Phrases are compared on their letters and
digits alone, as the voice's symbol tables rewrite punctuation.

    python3 verifier.py attendu.tsv FACE ETAPES.tsv

FACE is "fenetre", "page" (the page in Chromium) or "firefox" (the page in
Firefox ESR); a row's face is "fenetre", "page" (the page in either
browser), "chromium", "firefox" or "les deux" (every face). Prints each failed
row with what was heard or shown at that gesture; exits 1 if any failed.
"""
import sys
from pathlib import Path

from transcrire import lettres, transcrire

REGLES = ("une fois", "jamais", "affiché", "jamais affiché")
FACES = {
    "fenetre": ("fenetre", "les deux"),
    "page": ("page", "chromium", "les deux"),
    "firefox": ("page", "firefox", "les deux"),
}


def lire_table(chemin, face):
    lignes = []
    toutes = {f for faces in FACES.values() for f in faces}
    for n, ligne in enumerate(Path(chemin).read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        ident, faces, regle, phrase = ligne.split("\t")
        if regle not in REGLES or faces not in toutes or not lettres(phrase):
            raise SystemExit(f"{chemin}:{n}: malformed row: {ligne!r}")
        if faces in FACES[face]:
            lignes.append((ident, regle, phrase))
    return lignes


def compter(phrase, textes):
    """Occurrences of the phrase in the texts said one after the other."""
    return lettres(" ".join(textes)).count(lettres(phrase))


def affichee(phrase, lignes):
    """Whether one of the braille lines holds the phrase."""
    return any(lettres(phrase) in lettres(ligne) for ligne in lignes)


def verifier(table, etapes):
    par_id = {e["id"]: e for e in etapes}
    echecs = []
    for ident, regle, phrase in table:
        etape = par_id.get(ident)
        if etape is None:
            echecs.append((ident, regle, phrase, "gesture not played"))
            continue
        dits = [p["texte"] for p in etape["paroles"] if p["etat"] == "dit"]
        envoyes = [p["texte"] for p in etape["paroles"]]
        variantes = phrase.split(" | ")
        if regle == "une fois":
            n = sum(compter(v, dits) for v in variantes)
            if n != 1:
                entames = sum(compter(v, envoyes) for v in variantes) - n
                raison = f"heard {n} times" + (f", {entames} more cut or cancelled" if entames else "")
                echecs.append((ident, regle, phrase, raison))
        elif regle == "jamais":
            if compter(phrase, envoyes):
                echecs.append((ident, regle, phrase, f"sent {compter(phrase, envoyes)} times"))
        elif regle == "affiché":
            if not any(affichee(v, etape["braille"]) for v in variantes):
                echecs.append((ident, regle, phrase, "on no braille line"))
        elif affichee(phrase, etape["braille"]):
            echecs.append((ident, regle, phrase, "on a braille line"))
    return echecs


def main():
    chemin, face, gestes = sys.argv[1:4]
    etapes = transcrire(gestes)
    echecs = verifier(lire_table(chemin, face), etapes)
    par_id = {e["id"]: e for e in etapes}
    for ident, regle, phrase, raison in echecs:
        print(f"FAILED {face} [{ident}] {regle} « {phrase} »: {raison}")
        etape = par_id.get(ident, {"paroles": [], "braille": []})
        if "affiché" in regle:
            for ligne in etape["braille"]:
                print(f"    braille: « {ligne} »")
        else:
            for p in etape["paroles"]:
                print(f"    {p['etat']}: « {p['texte']} »")
    print(f"{face}: {len(echecs)} expectation(s) not met" if echecs else f"{face}: all heard and shown as expected")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
