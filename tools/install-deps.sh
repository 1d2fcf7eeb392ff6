#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; packages already present are left alone.
set -euo pipefail
pkgs=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
      qt6-base-dev qt6-translations-l10n libgl-dev libfluidsynth-dev libasound2-dev fluid-soundfont-gm
      zlib1g-dev libjpeg62-turbo-dev fonts-horai-umefont fonts-liberation2 fonts-ipafont-gothic fonts-ipafont-mincho
      libgtest-dev libbenchmark-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
