#!/bin/sh
# Runs a command on an X display of its own: Xvfb takes the first free number and names it
# (-displayfd), so runs side by side never share a display.
# eigeneanzeige.sh <width>x<height>x<depth> command [arguments]
set -eu
bildschirm=$1
shift
nummer=$(mktemp)
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$nummer"' EXIT
Xvfb -displayfd 3 -screen 0 "$bildschirm" -nolisten tcp 3>"$nummer" 2>/dev/null &
xvfb=$!
i=0
until grep -q . "$nummer"; do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb startet nicht" >&2; exit 1; }
  i=$((i + 1))
  [ "$i" -lt 600 ] || { echo "Xvfb nennt keine Anzeige" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=:$(head -n1 "$nummer") "$@"
