#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; a second run on a ready machine installs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format python3
  clang-16 clang-tidy-16 libclang-rt-16-dev libfuzzer-16-dev llvm-16
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libpugixml-dev
  libfribidi-dev libsqlite3-dev libzip-dev libcpp-httplib-dev libcairo2-dev libpng-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
