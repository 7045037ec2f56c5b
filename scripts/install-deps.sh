#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: when everything is present it prints nothing and touches nothing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache mold pkg-config git
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5opengl5-dev
    libqt5sql5-sqlite qtwebengine5-dev
    libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
    libocct-visualization-dev libocct-data-exchange-dev libocct-ocaf-dev libtbb-dev
    libssl-dev zlib1g-dev libqrcodegencpp-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri libglu1-mesa-dev optipng
    fonts-liberation fonts-dejavu
    openssl python3 zbar-tools python3-ezdxf python3-matplotlib python3-fonttools libdxflib-dev locales librecad
    poppler-utils
    clang llvm clang-format libjpeg-turbo-progs
    qttranslations5-l10n xdotool x11-utils x11-apps openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
