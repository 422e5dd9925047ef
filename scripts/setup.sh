#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
# "setup.sh ci" adds what CI needs beyond: clang and its runtime (sanitizers, libFuzzer).
# "setup.sh web" is what the browser build needs instead: the emscripten toolchain and the tool
# that unpacks Debian's source packages; "setup.sh web-test" adds Chromium and npm for its tests.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
      libsimpleini-dev fonts-dejavu-core libgtest-dev libbenchmark-dev)
apt_options=()
case "${1:-}" in
  ci) pkgs+=(clang libclang-rt-dev) ;;
  web | web-test)
    pkgs=(cmake make emscripten dpkg-dev libsimpleini-dev)
    apt_options=(--no-install-recommends)  # Chromium's would bring a desktop's worth
    if [ "$1" = web-test ]; then
      pkgs+=(chromium)
      # npm comes with some builds of Node.js; Debian's own is a package of its own.
      command -v npm > /dev/null || pkgs+=(npm)
    fi
    ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${apt_options[@]}" \
    "${missing[@]}"
fi
