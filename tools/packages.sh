# Installs the Debian packages given that are not installed yet, with apt-get, through
# sudo when not run as root. Sourced by tools/show and tools/test.

install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != 'install ok installed' ]; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
}

# What building the program needs: the compiler, CMake, SDL2, Xlib, libpng, giflib, zlib,
# FFmpeg's libraries (the video recorder), and the console fonts that the build converts.
build_packages=(
  ca-certificates cmake g++ make pkg-config
  libsdl2-dev libx11-dev libpng-dev libgif-dev zlib1g-dev console-setup-linux
  libavcodec-dev libavformat-dev libavutil-dev
)

# What the tests need besides: GoogleTest, Google Benchmark, a virtual display, the
# tools the tests drive the window and read the pictures with (gdb holds it at a chosen
# call), hyperfine for the process benchmark, man, desktop-file-validate, appstreamcli
# and xmllint for the installed files, the screen saver daemon the module is tested
# under, and the format and tidy checks.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool gifsicle imagemagick valgrind time clang python3 hyperfine
  man-db desktop-file-utils appstream libxml2-utils xscreensaver clang-format clang-tidy ffmpeg gdb
)

# What the WebAssembly build needs besides: Emscripten, and node to run what it builds.
web_packages=(emscripten nodejs)

# What the web page's tests and benchmark need besides: the browser they drive.
browser_packages=(chromium)

# The browser (unless SUNDOTTE_CHROMIUM names one) and npm, which Node from elsewhere
# than Debian may have brought; then playwright-core as its lock file pins it.
install_browser_tools() {
  if [ -z "${SUNDOTTE_CHROMIUM:-}" ]; then
    install_missing_packages "${browser_packages[@]}"
  fi
  if ! command -v npm >/dev/null; then
    install_missing_packages npm
  fi
  npm ci --prefix "$root/tests/host/browser" --no-audit --no-fund --loglevel=error
}

# What making the Debian package and checking it needs besides the build's: the build
# flags and dpkg-shlibdeps, and lintian.
package_packages=(dpkg-dev lintian)

build_jobs() {
  echo "${SUNDOTTE_JOBS:-$(nproc)}"
}
