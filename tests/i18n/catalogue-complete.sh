#!/usr/bin/env bash
# Every catalogue in translations/ holds a finished translation of every text
# in the code, and nothing else: lupdate over the sources, run on a copy, must
# find nothing to add, nothing to leave unfinished and nothing to drop.
#   catalogue-complete.sh <lupdate>
set -euo pipefail
lupdate="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for catalogue in "$root"/translations/*.ts; do
    copy="$work/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    (cd "$root" && "$lupdate" -silent -no-obsolete -locations none -I "$root" \
        -tr-function-alias QT_TRANSLATE_NOOP+=FIVARO_TRANSLATABLE \
        app base dice game review rules scorecard stats storage -ts "$copy")
    before="$(grep -c '<message>' "$catalogue")"
    after="$(grep -c '<message>' "$copy")"
    if [ "$before" != "$after" ]; then
        echo "$(basename "$catalogue"): $before texts, the code has $after;" \
             "run scripts/update-translations.sh" >&2
        status=1
    fi
    if grep -B3 'type="unfinished"' "$copy" | grep '<source>' >&2; then
        echo "$(basename "$catalogue"): the texts above have no translation" >&2
        status=1
    fi
    if grep -B3 '<translation></translation>' "$copy" | grep '<source>' >&2; then
        echo "$(basename "$catalogue"): the texts above have an empty translation" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every catalogue is complete"
exit "$status"
