#!/usr/bin/env bash
# Validates an AppStream entry with every check, pedantic ones included: any
# finding fails, but for the developer's two tags. The entry names its developer
# with <developer id=…> for AppStream 1.0 and later and with <developer_name>
# for the older versions that Debian 12's software centres use; each validator
# notes the one tag it does not take.
set -u
sortie=$(appstreamcli validate --pedantic --no-net "$1")
code=$?
printf '%s\n' "$sortie"
[ "$code" -eq 0 ] || exit 1
autres=$(printf '%s\n' "$sortie" | grep -E '^[EWIP]: ' |
    grep -v -E ': (unknown-tag developer|developer-name-tag-deprecated)( |$)')
if [ -n "$autres" ]; then
    printf 'findings:\n%s\n' "$autres"
    exit 1
fi
