# shellcheck shell=bash
# The Debian packages that the project needs, and how ./run and ./check get them.

game_packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    libsndfile1-dev libsdl2-dev libfontconfig-dev libxcb1-dev
    fonts-quicksand fonts-comic-neue fonts-liberation fonts-noto-color-emoji
    xdg-utils
)

check_packages=(
    "${game_packages[@]}"
    clang-format clang-tidy libgtest-dev libgmock-dev desktop-file-utils
    xvfb openbox x11-xkb-utils fontconfig python3 python3-xlib python3-pil
)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:"
        printf '  %s\n' "$@"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install them as root with apt-get, then try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One broken package source must not stop an installation that the others can serve.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
