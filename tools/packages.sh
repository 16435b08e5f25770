# Installs the Debian packages given that are not installed yet, with apt-get, through
# sudo when not run as root. Sourced by the tools that build, test or package.

install_missing_packages() {
  local missing=()
  local package status
  # One dpkg-query for them all: a package it does not know is missing too.
  declare -A installed=()
  while read -r package status; do
    if [ "$status" = 'install ok installed' ]; then
      installed[$package]=1
    fi
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    if [ -z "${installed[$package]:-}" ]; then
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
  man-db desktop-file-utils appstream libxml2-utils xscreensaver clang-format clang-tidy-22 ffmpeg gdb
)

# What the fuzz targets need besides: clang, and libFuzzer from clang's runtime libraries.
fuzz_packages=(clang libclang-rt-14-dev)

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
  check_node
  npm ci --prefix "$root/tests/host/browser" --no-audit --no-fund --loglevel=error
}

# Names the node and npm that run the page's tests, and fails unless that node is one the
# locked playwright-core runs on (the lowest version of its engines field in the lock
# file): Debian 12's own node is 18, a machine may carry a later one.
check_node() {
  node - "$root/tests/host/browser/package-lock.json" "$(npm --version)" <<'JS'
const lock = JSON.parse(require("fs").readFileSync(process.argv[2], "utf8"));
const { version, engines } = lock.packages["node_modules/playwright-core"];
const range = engines.node;
const lowest = /^>=\s*(\d+)(?:\.(\d+))?(?:\.(\d+))?$/.exec(range);
const said = `node ${process.version}, npm ${process.argv[3]}; playwright-core ${version} asks for node ${range}`;
if (!lowest) {
  console.error(`${said}: a range this check cannot read`);
  process.exit(1);
}
const have = process.versions.node.split(".").map(Number);
const need = lowest.slice(1).map((part) => Number(part || 0));
const first = need.findIndex((part, k) => have[k] !== part);
const older = first >= 0 && have[first] < need[first];
console.error(older ? `${said}: this node is too old` : said);
process.exit(older ? 1 : 0);
JS
}

# What making the Debian package and checking it needs besides the build's: the build
# flags and dpkg-shlibdeps, and lintian.
package_packages=(dpkg-dev lintian)

# All that CI's checks need (the fuzz targets, the package, the README's test command),
# installed in one apt-get: one update and one round of the packages' triggers, where each
# tool alone would run its own. npm comes with node unless node is Debian's.
install_ci_packages() {
  local npm=()
  if ! command -v npm >/dev/null; then
    npm=(npm)
  fi
  install_missing_packages "${build_packages[@]}" "${fuzz_packages[@]}" "${package_packages[@]}" \
    "${test_packages[@]}" "${web_packages[@]}" "${browser_packages[@]}" "${npm[@]}"
}

# Configures the Debian package's build (build/package, the package preset) with Debian's
# hardening build flags. tools/package builds and packs it; tools/test builds it too, as the
# check of the program at -O3 with link-time optimisation, which in CI finds it built.
# The flags stay inside: a build configured later takes none of them.
configure_package_build() {
  (
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    cmake --preset package -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
      -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
      -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" >/dev/null
  )
}

# The archive this machine installs from: the first deb source apt has.
apt_mirror() {
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '$1 == "URIs:" { print $2 }'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk '$1 == "deb" { for (k = 2; k <= NF; ++k) if ($k !~ /^\[/) { print $k; break } }'
  } | head -n 1 || true
}

build_jobs() {
  echo "${SUNDOTTE_JOBS:-$(nproc)}"
}
