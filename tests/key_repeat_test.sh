#!/usr/bin/env bash
# A pad's held move repeats as a held key does: at the delay and interval the X
# server's options set, and without X at Qt's rate after the usual delay. (Xvfb
# keeps repeating whatever -r or xset say, so a desktop that repeats no key is
# left to the actions' own tests.)
set -euo pipefail
tool=$1
x_server=no x_screen=640x480x24
source "$(dirname "$0")/x_session.sh"

expect() {
  local expected=$1 what=$2; shift 2
  local found
  found=$("$@")
  echo "$what: $found"
  [ "$found" = "$expected" ] || { echo "expected $expected"; exit 1; }
}

start_x_server -ardelay 310 -arinterval 45
expect "310 45" "X server repeating after 310 ms every 45 ms" \
  env QT_QPA_PLATFORM=xcb "$tool"
expect "500 33" "no X server" env QT_QPA_PLATFORM=offscreen "$tool"
