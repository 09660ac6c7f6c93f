# A listening session, sourced by ecoute.sh: a virtual X server, a D-Bus
# session, the accessibility bus, a window manager, and Orca speaking French
# through speech-dispatcher, whose one voice (parole.sh) writes each utterance
# down. The whole session lives in $ORCAHOME, which also serves as Orca's home,
# so that it starts with Orca's defaults (speech rate, punctuation level, browse
# mode on web pages) and touches nothing of the user's.
#
#   session_demarrer         start it all; fails if Orca does not speak
#   session_ouvrir NOM ...   opens the face (see below)
#   etape ID LIBELLE CMD...  one gesture: marks it, runs CMD, waits for silence
#   session_arreter          stop what session_demarrer started, by its ids

: "${ORCAHOME:?}"
: "${ORCA_DISPLAY:=:44}"
ECOUTE_ICI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SORTIE=$ORCAHOME/out
JOURNAL=$SORTIE/parole.log # what reached the voice, with its phonemes
ETAPES=$SORTIE/etapes.tsv  # time, id and label of each gesture
ORCA_JOURNAL=$SORTIE/orca-debug.out

session_environnement() {
    export HOME=$ORCAHOME XDG_CONFIG_HOME=$ORCAHOME/.config XDG_RUNTIME_DIR=$ORCAHOME/run
    export XDG_DATA_HOME=$ORCAHOME/.local/share XDG_CACHE_HOME=$ORCAHOME/.cache
    export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr DISPLAY=$ORCA_DISPLAY
    # Qt 6 exposes its widgets on the accessibility bus only when asked to.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}

# speech-dispatcher's settings: French, one generic module whose command is
# parole.sh, no sound device.
session_parole() {
    local conf=$XDG_CONFIG_HOME/speech-dispatcher
    mkdir -p "$conf/modules" "$SORTIE/speechd"
    cat >"$conf/speechd.conf" <<CONF
LogLevel 3
LogDir "$SORTIE/speechd"
DefaultLanguage "fr"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "texte" "sd_generic" "texte.conf"
DefaultModule texte
LanguageDefaultModule "fr" "texte"
Timeout 600
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    cat >"$conf/modules/texte.conf" <<CONF
Debug 0
GenericExecuteSynth "printf %s \'\$DATA\' | exec $ECOUTE_ICI/parole.sh \$LANGUAGE $JOURNAL"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
DefaultVoice "fr"
GenericPunctNone " "
GenericPunctSome " "
GenericPunctMost " "
GenericPunctAll " "
CONF
}

# Starts a command in a process group of its own and notes its id under NOM.
session_lancer() {
    local nom=$1
    shift
    setsid "$@" </dev/null >"$SORTIE/$nom.log" 2>&1 &
    echo $! >"$SORTIE/$nom.pid"
    disown $!
}

session_demarrer() {
    locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$' || {
        echo "ecoute: the fr_FR.UTF-8 locale is missing (locale-gen)" >&2
        return 1
    }
    if DISPLAY=$ORCA_DISPLAY xdpyinfo >/dev/null 2>&1; then
        echo "ecoute: display $ORCA_DISPLAY is taken; choose another with ORCA_DISPLAY" >&2
        return 1
    fi
    rm -rf "$SORTIE" "$ORCAHOME/run"
    mkdir -p "$SORTIE" "$ORCAHOME"/{run,.local/share,.cache}
    chmod 700 "$ORCAHOME/run"
    : >"$JOURNAL"
    : >"$ETAPES"
    session_environnement
    session_parole
    session_lancer xvfb Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp
    local _ essai
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || {
        echo "ecoute: the X server on $DISPLAY did not start" >&2
        return 1
    }
    dbus-launch --sh-syntax >"$ORCAHOME/dbus.env"
    . "$ORCAHOME/dbus.env"
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    session_lancer atspi /usr/libexec/at-spi-bus-launcher --launch-immediately
    # A window manager, which gives a new window the focus: without one, the
    # keys still reach the program, but its window is never active and Orca
    # says nothing of it.
    for essai in 1 2 3; do
        session_lancer openbox openbox
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break 2
            sleep 0.2
        done
        session_tuer openbox
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || {
        echo "ecoute: no window manager on $DISPLAY" >&2
        return 1
    }
    # Orca's first start in a fresh home can stay at "Launching" and never
    # speak: wait for its first utterance, and start it again if none comes.
    # Orca's launcher names its process "orca" and refuses to start while
    # another process of the user has that name, whatever its display: this
    # session's copy of the launcher uses a name of its own, with its display's
    # number, so that this Orca neither sees another desktop's nor is seen by
    # it, another listening session's included. Its debug log is written line
    # by line: read while Orca runs, a buffered log lacks the last gesture.
    local nom=orca-ecoute${DISPLAY#:}
    mkdir -p "$ORCAHOME/bin"
    sed "s/setProcessName('orca')/setProcessName('$nom')/; s/-x orca'/-x $nom'/;
         s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
        "$(command -v orca)" >"$ORCAHOME/bin/orca-ecoute"
    chmod +x "$ORCAHOME/bin/orca-ecoute"
    for essai in 1 2 3; do
        session_lancer orca "$ORCAHOME/bin/orca-ecoute" --debug-file="$ORCA_JOURNAL"
        for _ in $(seq 30); do
            grep -a -q "SPEECH OUTPUT" "$ORCA_JOURNAL" 2>/dev/null && break 2
            sleep 0.5
        done
        session_tuer orca
        sleep 2
    done
    grep -a -q "SPEECH OUTPUT" "$ORCA_JOURNAL" 2>/dev/null || {
        echo "ecoute: Orca did not start speaking" >&2
        return 1
    }
    attendre
}

# Until no utterance is being spoken and neither log has moved for 1.5 s.
attendre() {
    local calme=0 avant="" maintenant
    while :; do
        sleep 0.5
        maintenant="$(stat -c %s "$JOURNAL" 2>/dev/null) $(stat -c %s "$ORCA_JOURNAL" 2>/dev/null)"
        if pgrep -f "^/bin/bash $ECOUTE_ICI/parole.sh [^ ]* $JOURNAL\$" >/dev/null; then
            calme=0
        elif [ "$maintenant" = "$avant" ]; then
            calme=$((calme + 1))
        else
            calme=0
        fi
        avant=$maintenant
        [ $calme -ge 3 ] && break
    done
}

# The process of the face being played (its name under session_lancer), and
# why the round stopped, if it did: the program or the browser that did not
# start, or that has gone since; every gesture after that is skipped.
FACE_PROCESSUS=""
ARRET=""

etape() {
    local id=$1 libelle=$2 t paroles
    shift 2
    [ -z "$ARRET" ] || return 1
    t=$(date +%H:%M:%S.%6N)
    printf '%s ===== %s\n' "$t" "$libelle" >>"$JOURNAL"
    printf '%s\t%s\t%s\n' "$t" "$id" "$libelle" >>"$ETAPES"
    paroles=$(grep -a -c "SPEECH OUTPUT" "$ORCA_JOURNAL" 2>/dev/null)
    "$@"
    attendre
    [ -n "$FACE_PROCESSUS" ] || return 0
    if ! session_vit "$FACE_PROCESSUS"; then
        ARRET="$FACE_PROCESSUS is not running after « $libelle » (see $SORTIE/$FACE_PROCESSUS.log)"
    elif [ "$id" = ouverture ] && [ "$(grep -a -c "SPEECH OUTPUT" "$ORCA_JOURNAL")" -eq "$paroles" ]; then
        ARRET="Orca said nothing as $FACE_PROCESSUS opened (see $SORTIE/$FACE_PROCESSUS.log)"
    fi
    if [ -n "$ARRET" ]; then
        echo "ecoute: $ARRET; the round stops here" >&2
        return 1
    fi
}

# Whether the process group noted under NOM still runs.
session_vit() {
    local f=$SORTIE/$1.pid
    [ -f "$f" ] && kill -0 "$(cat "$f")" 2>/dev/null &&
        ! grep -q '^[0-9]* (.*) Z' "/proc/$(cat "$f")/stat" 2>/dev/null
}

# Opens the face: NOM LIBELLE "COMMANDS" CMD...: runs CMD as the first gesture,
# whose process is noted under NOM; the round stops at once if one of the
# COMMANDS it needs is not installed, if that process is gone, or if Orca says
# nothing as it opens.
session_ouvrir() {
    local nom=$1 libelle=$2 requis=$3 commande
    shift 3
    FACE_PROCESSUS=$nom
    ARRET=""
    for commande in $requis; do
        command -v "$commande" >/dev/null && continue
        ARRET="$commande is not installed"
        echo "ecoute: $ARRET; the round stops here" >&2
        return 1
    done
    etape ouverture "$libelle" "$@"
}

# Stops the process group noted under NOM.
session_tuer() {
    local f=$SORTIE/$1.pid pid _
    [ -f "$f" ] || return 0
    pid=$(cat "$f")
    rm -f "$f"
    kill -- -"$pid" 2>/dev/null
    # Gone before anything starts after it: an X server on its way out takes
    # its display's socket with it, even from the next server.
    for _ in $(seq 50); do
        [ -e "/proc/$pid" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$pid/stat" 2>/dev/null || break
        sleep 0.1
    done
    return 0
}

session_arreter() {
    local nom f
    for nom in orca openbox atspi xvfb; do session_tuer "$nom"; done
    # Orca starts speech-dispatcher itself, which notes its id under XDG_RUNTIME_DIR.
    f=$ORCAHOME/run/speech-dispatcher/pid/speech-dispatcher.pid
    [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    return 0
}
