# Shared by the project's commands: what each job needs, how to get it, and how to build. Sourced from the root.
set -euo pipefail

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold
    libglm-dev nlohmann-json3-dev librapidxml-dev libstb-dev
    python3 python3-numpy python3-pil python3-fonttools librsvg2-bin
    fonts-quicksand fonts-comfortaa fonts-nanum fonts-wqy-microhei
    abcmidi fluidsynth musescore-general-soundfont-small sox
)
DESKTOP_PACKAGES=(libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev)
PHONE_PACKAGES=(emscripten webp)

# Installs those of the Debian packages that are missing. On other systems it lists them and goes on.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This needs your system's equivalents of these Debian packages: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"
}
