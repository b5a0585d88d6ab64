#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the texts in the
# sources: new texts come in unfinished, texts gone from the code go.
#   scripts/update-translations.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-deps.sh"
cd "$root"
"$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate" -silent -no-obsolete -locations none -I "$root" \
    -tr-function-alias QT_TRANSLATE_NOOP+=FIVARO_TRANSLATABLE \
    app base dice game review rules scorecard stats storage -ts translations/triple-fivaro_*.ts
