#!/usr/bin/env bash
# Builds libxlsxwriter for the web app with Debian's emscripten, from Debian's own
# sources of the very versions that tubora-calc links on this machine (libxlsxwriter,
# minizip and zlib), so that the page writes a results workbook byte for byte as
# tubora-calc does. The sources come from Debian's archive through apt (a deb-src list
# of its own, the machine's apt set-up left as it is); nothing else is fetched, and
# emscripten's ports are not used. Builds once into a folder kept between builds
# (build-web-libraries/, or the folder given as the first argument) and prints the
# folder the libraries and headers were installed in.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages "${TUBORA_WEB_PACKAGES[@]}"

cache=$(realpath -m "${1:-build-web-libraries}")
archive=${TUBORA_DEBIAN_ARCHIVE:-http://deb.debian.org/debian}
security_archive=${TUBORA_DEBIAN_SECURITY_ARCHIVE:-http://deb.debian.org/debian-security}

# The Debian version of the source that built a binary package: the one installed, else
# the one apt would install, without a binary-only rebuild's "+bN".
source_version() {
  local version
  version=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true)
  [ -n "$version" ] || version=$(apt-cache policy "$1" | sed -n 's/^ *Candidate: //p')
  if [ -z "$version" ] || [ "$version" = "(none)" ]; then
    echo "web-xlsxwriter: no Debian version of $1 is known to apt" >&2
    return 1
  fi
  echo "${version%+b[0-9]*}"
}

xlsxwriter_version=$(source_version libxlsxwriter4)
minizip_version=$(source_version libminizip1)
zlib_version=$(source_version zlib1g)
prefix="$cache/xlsxwriter-${xlsxwriter_version}_minizip-${minizip_version}_zlib-${zlib_version//:/_}"
if [ -f "$prefix/built" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" \
  "$prefix/include/minizip" "$prefix/lib"
cat >"$work/apt/sources.list" <<EOF
deb-src $archive bookworm main
deb-src $archive bookworm-updates main
deb-src $security_archive bookworm-security main
EOF
apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=-
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
  -o APT::Sandbox::User=root)
{
  apt-get "${apt_private[@]}" update
  (cd "$work/src" && apt-get "${apt_private[@]}" source --only-source \
    "libxlsxwriter=$xlsxwriter_version" "minizip=$minizip_version" "zlib=$zlib_version")
} >&2
folder_of() {
  find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1
}
zlib_src=$(folder_of zlib)
minizip_src=$(folder_of minizip)
xlsxwriter_src=$(folder_of libxlsxwriter)

# zlib and minizip: the C files that the writer uses, compiled as they are.
compile_into() {
  local library=$1 source_dir=$2
  shift 2
  local objects=()
  local file
  for file in "$@"; do
    emcc -O2 -I"$prefix/include" -c "$source_dir/$file.c" -o "$work/$file.o" >&2
    objects+=("$work/$file.o")
  done
  emar rcs "$prefix/lib/$library" "${objects[@]}" >&2
}
cp "$zlib_src/zlib.h" "$zlib_src/zconf.h" "$prefix/include/"
compile_into libz.a "$zlib_src" adler32 compress crc32 deflate infback inffast inflate inftrees \
  trees uncompr zutil
cp "$minizip_src/zip.h" "$minizip_src/ioapi.h" "$prefix/include/minizip/"
compile_into libminizip.a "$minizip_src" zip ioapi

# libxlsxwriter as Debian configures it (its own minizip replaced by the system's), but
# for what the browser lacks: MD5 (only for telling images apart, which the results
# never hold) and a private temporary folder (tmpfile() in emscripten's memory file
# system serves).
{
  emcmake cmake -S "$xlsxwriter_src" -B "$work/build-xlsxwriter" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DUSE_SYSTEM_MINIZIP=ON -DUSE_NO_MD5=ON -DUSE_STANDARD_TMPFILE=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DMINIZIP_INCLUDE_DIR="$prefix/include" -DMINIZIP_LIBRARY="$prefix/lib/libminizip.a"
  cmake --build "$work/build-xlsxwriter" --target xlsxwriter
  cmake --install "$work/build-xlsxwriter"
} >&2
grep -q "LXW_VERSION \"${xlsxwriter_version%%-*}\"" "$prefix/include/xlsxwriter.h" || {
  echo "web-xlsxwriter: the libxlsxwriter built is not version ${xlsxwriter_version%%-*}" >&2
  exit 1
}
rm -rf "$work"
touch "$prefix/built"
echo "$prefix"
