#!/usr/bin/env bash
# Installs the game into a fresh folder, starts it from another one for a few seconds and checks that it came up,
# found its content and saved.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/tidemarket share/applications/tidemarket.desktop share/icons/hicolor/256x256/apps/tidemarket.png; do
    [ -s "$work/prefix/$file" ] || { echo "The installation lacks $file"; exit 1; }
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s INT 6 "$work/prefix/bin/tidemarket" \
    --save-dir "$work/save" >"$work/log" 2>&1 || status=$?
if grep -q '^error' "$work/log" || { [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; }; then
    echo "The installed game failed (exit $status):"
    cat "$work/log"
    exit 1
fi
[ -s "$work/save/preferences.db" ] || { echo "The installed game saved nothing"; cat "$work/log"; exit 1; }
echo "The installed game ran from $work/elsewhere"
