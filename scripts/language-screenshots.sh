#!/bin/sh
# Screenshots of both windows in German, Japanese and Arabic, to look at: the Qt windows on a
# virtual display at Qt's own scale and at twice it, and the Win32 windows under Wine at
# 96 and 192 pixels per inch, each in a font that has the language's characters.
#   language-screenshots.sh [OUTPUT_DIRECTORY]     (default: build/language-screenshots)
# Run from the top of the tree after building the default and windows presets.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$top/build/language-screenshots}")
font_link() {
    case "$1" in
    ja) echo "wqy-microhei.ttc,WenQuanYi Micro Hei" ;;
    ar) echo "DejaVuSans.ttf,DejaVu Sans" ;;
    *) echo "" ;;
    esac
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for language in de ja ar; do
    for scale in 1 2; do
        folder="$output/qt-$language-scale$scale"
        mkdir -p "$folder"
        PAYTROVE_ROOM_SCREENSHOTS="$folder" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
            LC_ALL=en_US.UTF-8 LANGUAGE=$language \
            "$top/scripts/virtual-display.sh" --size 1280x1024 "$top/build/tests/qt/RoomTest" \
            >/dev/null || echo "RoomTest failed in $language at scale $scale" >&2
    done
    # The Wine prefix with the language's font linked, as the window tests link it.
    prefix="$scratch/prefix-$language"
    cp -a "$top/build-windows/wine-prefix" "$prefix"
    link=$(font_link "$language")
    if [ -n "$link" ]; then
        for face in "MS Sans Serif" "Microsoft Sans Serif" "Tahoma"; do
            WINEPREFIX="$prefix" WINEDEBUG=-all wine reg add \
                'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null
        done
        WINEPREFIX="$prefix" wineserver --wait
    fi
    LANGUAGE=$language python3 "$top/tests/win32_layout/check-layout.py" \
        "$top/build-windows/tests/win32_layout/layout_screenshots.exe" "$prefix" \
        "$output/wine-$language" || echo "the Windows layout failed in $language" >&2
    for picture in "$output/wine-$language"/*.bmp; do
        convert "$picture" "${picture%.bmp}.png" && rm "$picture"
    done
done
echo "screenshots in $output"
