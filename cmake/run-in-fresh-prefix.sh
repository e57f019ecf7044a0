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
status=0
"$(dirname "$0")/../scripts/virtual-display.sh" --size 1280x1024 wine "$@" || status=$?
exit $status
