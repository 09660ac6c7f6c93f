#!/bin/bash
# The one voice of speech-dispatcher in a listening session: for each utterance
# it logs the text it receives, synthesises it in French with espeak-ng at the
# speech rate a pupil hears, logs the phonemes (where a sign the punctuation
# level drops is missing), then "plays" it by sleeping for the audio's length,
# so that an utterance the screen reader cancels is cut as real speech is.
# Usage (from speech-dispatcher's generic module): parole.sh LANGUE JOURNAL
langue=${1:-fr}
journal=$2
wav=$(dirname "$journal")/u$$.wav
texte=$(cat)
id=$$
heure() { date +%H:%M:%S.%3N; }
printf '%s DEBUT[%s] %s «%s»\n' "$(heure)" "$id" "$langue" "$texte" >>"$journal"
printf '%s' "$texte" | espeak-ng -v "$langue" -s 175 --stdin -w "$wav" 2>/dev/null
phonemes=$(printf '%s' "$texte" | espeak-ng -v "$langue" -q -x --stdin 2>/dev/null | tr '\n' ' ')
octets=$(stat -c %s "$wav" 2>/dev/null || echo 44)
# 16-bit mono at 22 050 Hz after a 44-byte header; a point as decimal mark
# whatever the locale.
duree=$(LC_ALL=C awk -v o="$octets" 'BEGIN { printf "%.2f", (o - 44) / 44100 }')
rm -f "$wav"
printf '%s   phonemes[%s] %s (%ss)\n' "$(heure)" "$id" "$phonemes" "$duree" >>"$journal"
LC_ALL=C sleep "$duree"
printf '%s FIN[%s]\n' "$(heure)" "$id" >>"$journal"
