#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program or its tests
# need and this machine lacks, on Debian 12 or 13.
# Usage: install-deps.sh [run|test|linux-test|bench|screenshots|windows|chroot]
#   test        everything scripts/test.sh needs: the Linux tests, the
#               Windows build, and another Debian release to test on
#   linux-test  the Linux tests only, as test.sh runs them on that release
#   bench       everything scripts/bench.sh needs: what test does, and the
#               tracer that counts the files a start opens
set -euo pipefail

purpose=${1:-run}
bench=false
if [[ $purpose == bench ]]; then
    bench=true
    purpose=test
fi

packages=(
    # build
    cmake ninja-build make g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools libgl-dev dpkg-dev file
    # and Wayland's activation module: Qt's native interface, the client
    # library and the protocol's description
    qt6-base-private-dev libwayland-dev wayland-protocols pkgconf
    # run: the X11 and Wayland platform plugins, the fonts chosen as
    # fallbacks (DejaVu Sans draws Arabic and Hebrew too) and one for Hindi's
    # Devanagari (Noto Sans Devanagari, with a bold), page opening, Qt's own
    # translations
    qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-liberation2 fonts-noto-core xdg-utils qt6-translations-l10n
    # and Chinese's and Japanese's Han characters and kana, each in its own forms
    fonts-noto-cjk
)
if [[ $purpose == screenshots ]]; then
    packages+=(xvfb xauth xdotool python3 imagemagick qt6ct poppler-utils)
fi
if [[ $purpose == chroot || $purpose == test ]]; then
    # Another Debian release, made from the archive and entered as a chroot.
    packages+=(debootstrap rsync)
fi
if [[ $purpose == windows || $purpose == test ]]; then
    # The Windows build: Debian's mingw-w64 compiler (posix threads), the
    # source of Qt (apt-get source needs dpkg-dev), NSIS for the installer,
    # Wine, its fonts and a virtual display to run it on.
    packages+=(g++-mingw-w64-x86-64-posix dpkg-dev nsis wine wine64 fonts-wine xvfb xauth xdotool
               python3 python3-xlib
               # signing, and reading the installer's contents in its tests
               osslsigncode openssl p7zip-full
               # the tests' German Windows (a locale compiled from its source)
               # and the reading copied from the program
               locales xclip
               # the static analysis of the Windows sources, with the clang
               # that clang-tidy is built from
               clang-tidy clazy clang)
fi
if [[ $purpose == test || $purpose == linux-test ]]; then
    packages+=(xvfb xauth xdotool xclip python3 python3-xlib desktop-file-utils appstream
               dbus-daemon dbus-bin at-spi2-core python3-pyatspi lintian groff-base
               xfwm4 x11-utils weston qt6-wayland
               # GNOME's compositor, and KDE's window manager with its title
               # bars and the platform theme through which it reads KDE's fonts;
               # KDE's Wayland compositor, and the D-Bus tool that scripts it
               mutter kwin-x11 kwin-style-breeze plasma-integration kwin-wayland libglib2.0-bin
               # the desktop's settings portal with its GTK backend, through
               # which the program reads GNOME's title font
               xdg-desktop-portal xdg-desktop-portal-gtk
               # a dark desktop theme
               qt6ct
               # printing: a private print system with a PDF printer, and
               # poppler's tools that read the printed PDF back
               cups cups-client printer-driver-cups-pdf poppler-utils
               # Ghostscript reads the PostScript Wine prints where cups-pdf
               # cannot run (in a chroot)
               ghostscript
               # the format check and the static analysis, with the clang
               # that clang-tidy is built from
               clang-format clang-tidy clazy clang
               # a fresh system to install the package on
               debootstrap)
fi

if $bench; then
    packages+=(strace)
fi

missing=()
for package in "${packages[@]}"; do
    # Read whole, not piped into grep -q: under pipefail a reader that stops
    # early can fail the pipeline.
    status=$(dpkg-query -W -f='${Status}' "$package" 2> /dev/null || true)
    if [[ $status != *'install ok installed'* ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
