#!/usr/bin/env bash
# Runs Makefile commands on a fresh root of a named Debian release, made with
# debootstrap from Debian's packages, so that a developer on either release
# checks the other one. As root.
#
#   bash scripts/debian.sh RELEASE [MAKE ARGUMENTS...]    e.g. trixie test, bookworm run
#   bash scripts/debian.sh RELEASE --paquet               the package built there, then
#                                                         installed on another fresh root and started
#   bash scripts/debian.sh RELEASE --compter              how many packages each command
#                                                         installs on the bare root
#
# The root gets nothing from the host but a clone of this repository (its
# commit, with the work tree's changes to tracked files), the name servers and,
# where the machine's network inspects TLS, its own certificate authorities.
# The bare root (minbase, with make, git and the CA certificates) is made once
# and kept under $FACTORISATION_RACINES (/var/cache/factorisation-debian), with
# the packages that apt downloads there; each run starts from a new copy of it,
# left in place until the next run to be looked at.
set -euo pipefail

# Read whole before it runs, so that an edit during a run changes nothing.
{
version=${1:?usage: $0 bookworm|trixie [make arguments...] | --paquet | --compter}
shift
case $version in
    bookworm|trixie) ;;
    *) echo "unknown release: $version (bookworm or trixie)" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 2; }
[ $# -gt 0 ] || set -- test

source=$(cd "$(dirname "$0")/.." && pwd)
cache=${FACTORISATION_RACINES:-/var/cache/factorisation-debian}
miroir=${FACTORISATION_MIROIR:-http://deb.debian.org/debian}
base=$cache/$version.base
archives=$cache/$version.apt
mkdir -p "$cache" "$archives"

command -v debootstrap >/dev/null || {
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}
if [ ! -f "$base/.complete" ]; then
    echo "== a bare $version root, made once in $base"
    rm -rf "$base"
    debootstrap --variant=minbase --include=make,git,ca-certificates "$version" "$base" "$miroir"
    cat > "$base/etc/apt/sources.list" <<EOF
deb $miroir $version main
deb $miroir $version-updates main
deb http://deb.debian.org/debian-security $version-security main
EOF
    rm -f "$base"/var/cache/apt/archives/*.deb
    touch "$base/.complete"
fi

# Everything mounted into a root, undone on the way out whatever happens.
montes=()
autorites=""
monter() { mount "$@"; montes=("${@: -1}" "${montes[@]}"); }
demonter() {
    local m p
    # What the command left running in the root (a D-Bus daemon, a settings
    # service) ends with it.
    if [ -n "${racine:-}" ]; then
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$racine" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
        done
    fi
    for m in "${montes[@]}"; do umount -l "$m" 2>/dev/null || true; done
    montes=()
}
# apt's downloads, kept for the next runs: each root starts with links to
# them and gives back what it downloaded, so that two roots never share apt's
# lock.
archives_prendre() { find "$archives" -maxdepth 1 -name '*.deb' -exec cp -l -t "$racine/var/cache/apt/archives" {} +; }
archives_rendre() {
    [ -n "${racine:-}" ] && [ -d "$racine/var/cache/apt/archives" ] || return 0
    find "$racine/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -l -t "$archives" {} + 2>/dev/null || true
}
trap 'archives_rendre; demonter' EXIT

# nouvelle_racine NAME: a new copy of the bare root, its kernel file systems
# mounted and apt's downloads linked in; sets $racine.
nouvelle_racine() {
    archives_rendre
    racine=$cache/$version.$1
    demonter
    # What an earlier run that was killed left mounted there goes first: the
    # copy is removed only once nothing of the host is reachable through it.
    local m
    for m in $(awk -v r="$racine" 'index($2, r "/") == 1 {print $2}' /proc/mounts | sort -r); do
        umount -l "$m" || true
    done
    if awk -v r="$racine" 'index($2, r "/") == 1 {f=1} END {exit !f}' /proc/mounts; then
        echo "$racine still has mounts; not removing it" >&2
        exit 1
    fi
    rm -rf --one-file-system "$racine"
    cp -a "$base" "$racine"
    monter -t proc proc "$racine/proc"
    monter --rbind /dev "$racine/dev"
    monter -t tmpfs -o size=2g tmpfs "$racine/dev/shm"
    monter -t sysfs sysfs "$racine/sys"
    monter -t tmpfs tmpfs "$racine/run"
    archives_prendre
    cp -L /etc/resolv.conf "$racine/etc/resolv.conf"
    # A root thrown away after the run: dpkg need not sync each file it writes
    # (as Debian's own build roots do).
    echo force-unsafe-io >"$racine/etc/dpkg/dpkg.cfg.d/racine-jetable"
    # The machine's own certificate authorities, where its network passes
    # through a proxy that inspects TLS: npm reaches its registry through it.
    if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
        cp /usr/local/share/ca-certificates/*.crt "$racine/usr/local/share/ca-certificates/"
        dans 'update-ca-certificates >/dev/null'
        autorites=/etc/ssl/certs/ca-certificates.crt
    fi
}

# dans COMMAND: runs COMMAND in the root with a clean environment.
dans() {
    chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        ${CI:+CI=$CI} ${autorites:+NODE_EXTRA_CA_CERTS=$autorites} bash -c "$1"
}

# The clone: the checked-out commit, with the work tree's changes to tracked
# files applied on it.
cloner() {
    local clone=$racine/root/factorisation
    git clone -q --no-local "$source" "$clone"
    git -C "$clone" -c advice.detachedHead=false checkout -q "$(git -C "$source" rev-parse HEAD)"
    git -C "$source" diff --binary HEAD | git -C "$clone" apply --allow-empty
    echo "== $version: the clone at $(git -C "$source" rev-parse --short HEAD)," \
         "$(git -C "$clone" status --porcelain | wc -l) files changed from it"
}

if [ "$1" = --paquet ]; then
    nouvelle_racine construction
    cloner
    dans 'cd /root/factorisation && make package'
    deb=$(ls "$racine"/root/factorisation/build/factorisation_*.deb)
    mkdir -p "$cache/$version.paquet"
    cp "$deb" "$cache/$version.paquet/"
    paquet=$cache/$version.paquet/$(basename "$deb")
    nouvelle_racine installation
    cp "$paquet" "$racine/tmp/"
    echo "== $version: $(basename "$paquet") installed on a bare root"
    dans "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./tmp/$(basename "$paquet") \
          && dpkg-query -W factorisation"
    # Started with no display, in a session's runtime folder: still running
    # after five seconds, nothing written on its error output.
    set +e
    dans 'cd /tmp && mkdir -m 700 -p session && XDG_RUNTIME_DIR=/tmp/session QT_QPA_PLATFORM=offscreen \
          timeout 5 factorisation 2>erreurs; echo $? >code'
    set -e
    code=$(cat "$racine/tmp/code")
    cat "$racine/tmp/erreurs"
    if [ "$code" = 124 ] && [ ! -s "$racine/tmp/erreurs" ]; then
        echo "== $version: the installed program started and ran until stopped"
    else
        echo "== $version: the installed program ended with status $code" >&2
        exit 1
    fi
    exit 0
fi

if [ "$1" = --compter ]; then
    nouvelle_racine compte
    cloner
    dans 'apt-get update -qq
          cd /root/factorisation
          for commande in run:programme package:paquet web:page test:test; do
              paquets=$(bash scripts/dependances.sh --liste "${commande#*:}")
              echo "make ${commande%%:*}: $(apt-get install -s --no-install-recommends $paquets | grep -c "^Inst ")"
          done'
    exit 0
fi

# The root named after the command, so that two commands run side by side.
nouvelle_racine "$(printf '%s' "$*" | tr -c 'A-Za-z0-9=-' '_')"
cloner
echo "== $version: make $*"
debut=$(date +%s)
dans "cd /root/factorisation && make $(printf '%q ' "$@")"
echo "== $version: make $* passed in $(($(date +%s) - debut)) s"
exit
}
