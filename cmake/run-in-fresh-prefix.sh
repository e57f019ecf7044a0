#!/bin/sh
# Runs a Windows window program under Wine on a virtual display of its own, in a fresh copy
# of the Wine prefix TEMPLATE with a Wine server of its own, and removes both afterwards:
# no server that other tests started, without a display, stands between it and the display.
#   run-in-fresh-prefix.sh TEMPLATE PROGRAM [ARGUMENT...]
set -eu
template=$1
shift
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp -a "$template" "$WINEPREFIX"
# PAYTROVE_WINE_FONT_LINK ("file,face") names a font for the characters the windows' fonts
# lack, such as Japanese or Arabic, linked to them as Windows links its own. Wine takes only
# the first font linked, so each language's run names its own. The product name's Arial is
# left alone: its text is always Latin.
if [ -n "${PAYTROVE_WINE_FONT_LINK:-}" ]; then
    for face in "MS Sans Serif" "Microsoft Sans Serif" "Tahoma"; do
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
            /v "$face" /t REG_MULTI_SZ /d "$PAYTROVE_WINE_FONT_LINK" /f >/dev/null
    done
fi
status=0
"$(dirname "$0")/../scripts/virtual-display.sh" --size 1280x1024 wine "$@" || status=$?
exit $status
