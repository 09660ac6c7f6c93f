"""Checks a listening session's transcript against the table of what must be
heard (attendu.tsv): at each gesture, each phrase of rule "une fois" is heard
whole exactly once, neither missing, cut, nor said twice (of phrases given
as alternatives, "a | b", one is heard once); a phrase of rule
"jamais" is never sent to speech. Phrases are compared on their letters and
digits alone, as the voice's symbol tables rewrite punctuation.

    python3 verifier.py attendu.tsv FACE ETAPES.tsv

FACE is "fenetre" or "page"; a row's face is one of them or "les deux". Prints
each failed row with what was heard at that gesture; exits 1 if any failed.
"""
import sys
from pathlib import Path

from transcrire import lettres, transcrire

REGLES = ("une fois", "jamais")


def lire_table(chemin, face):
    lignes = []
    for n, ligne in enumerate(Path(chemin).read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        ident, faces, regle, phrase = ligne.split("\t")
        if regle not in REGLES or faces not in ("fenetre", "page", "les deux") or not lettres(phrase):
            raise SystemExit(f"{chemin}:{n}: malformed row: {ligne!r}")
        if faces in (face, "les deux"):
            lignes.append((ident, regle, phrase))
    return lignes


def compter(phrase, textes):
    """Occurrences of the phrase in the texts said one after the other."""
    return lettres(" ".join(textes)).count(lettres(phrase))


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
        if regle == "une fois":
            variantes = phrase.split(" | ")
            n = sum(compter(v, dits) for v in variantes)
            if n != 1:
                entames = sum(compter(v, envoyes) for v in variantes) - n
                raison = f"heard {n} times" + (f", {entames} more cut or cancelled" if entames else "")
                echecs.append((ident, regle, phrase, raison))
        elif compter(phrase, envoyes):
            echecs.append((ident, regle, phrase, f"sent {compter(phrase, envoyes)} times"))
    return echecs


def main():
    chemin, face, gestes = sys.argv[1:4]
    etapes = transcrire(gestes)
    echecs = verifier(lire_table(chemin, face), etapes)
    par_id = {e["id"]: e for e in etapes}
    for ident, regle, phrase, raison in echecs:
        print(f"FAILED {face} [{ident}] {regle} « {phrase} »: {raison}")
        for p in par_id.get(ident, {"paroles": []})["paroles"]:
            print(f"    {p['etat']}: « {p['texte']} »")
    print(f"{face}: {len(echecs)} expectation(s) not met" if echecs else f"{face}: all heard as expected")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
