#!/usr/bin/env bash
# Installs the tools for trying the program by hand on a machine without a
# desktop: a window manager, X input from the shell and screenshots.
# Not needed to build, run or test; start the program afterwards as, e.g.:
#   Xvfb :9 -screen 0 1600x1000x24 & DISPLAY=:9 openbox & DISPLAY=:9 ./run.sh
# (or icewm, or "dbus-run-session -- xfwm4 --compositor=off", in place of openbox)
# scripts/walk-keyboard-chains.sh walks chains of boxes with them.
set -euo pipefail
PACKAGES=(xvfb xauth openbox icewm xfwm4 dbus dbus-x11 xdotool x11-apps x11-utils imagemagick)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}" >/tmp/selkirn-walk-apt.log 2>&1 ||
  { $SUDO apt-get update -qq >>/tmp/selkirn-walk-apt.log 2>&1; $SUDO apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}" >>/tmp/selkirn-walk-apt.log 2>&1; }
