#!/usr/bin/env bash
# Checks that Paytrove installs and packages as a desktop program.
#   check-package.sh BUILD-DIRECTORY APPLICATION-ID "ICON-SIZES" VERSION
#   (OBJCOPY in the environment: the objcopy of the processor the package is for)
# Given a configured and built build directory, the application id, the theme icon's sizes
# and the project's version as the build sets them, it
#   1. installs into a scratch directory (prefix /usr) and validates the desktop entry and
#      the AppStream metainfo there, and that both name the one application id and icon and
#      carry their texts in every language of the installed catalogues;
#   2. builds the Debian package with CPack and checks its file list, its dependencies and
#      that lintian finds neither errors nor warnings in it, and that the package and the
#      newest entry of its changelog both carry the project's version and maintainer;
#   3. checks that neither the installed files nor the package (files and control fields)
#      name a host other than the reserved ones and the standard references: Paytrove has
#      no public home, and a name it does not own would send people to whoever registers it.
set -euo pipefail

build=$(realpath "$1")
app_id=$2
read -ra icon_sizes <<<"${3//;/ }"
version=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a validator; any non-zero exit or error line fails, its report is shown either way.
validate() {
  local name=$1
  shift
  local report status=0
  report=$("$@" 2>&1) || status=$?
  if [ -n "$report" ]; then
    sed "s/^/  $name: /" <<<"$report"
  fi
  if [ "$status" -ne 0 ] || grep -qiE '(^|: )(error|E):' <<<"$report"; then
    fail "$name reports errors (exit $status)"
  fi
}

# Host names that what is installed or packaged may carry: the reserved ones, which can
# never point anywhere (.invalid, .test, .example, .localhost, example.com/.net/.org), and
# the standard references that a file format asks for, each as the whole address.
reserved_host='^(([a-z0-9-]+\.)*(invalid|test|example|localhost)|([a-z0-9-]+\.)*example\.(com|net|org))$'
standard_references=(
  https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ # the copyright file's format
  http://www.w3.org/2000/svg                                         # the scalable icon's namespace
)
# An address with a scheme, an e-mail address, or a dotted name standing on its own.
host_name_pattern='[A-Za-z][A-Za-z0-9+.-]*://[^\s"'\''<>()\\]*'
host_name_pattern+='|[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+'
host_name_pattern+='|(?<![A-Za-z0-9_@/.-])([A-Za-z0-9-]+\.)+[A-Za-z]{2,63}(?!\.?[A-Za-z0-9_-])'
# Every top-level domain, so that a bare host name is told from a file name such as
# "paytrove.svg".
top_level_domains=$(grep -vE '^(//|$)' /usr/share/publicsuffix/public_suffix_list.dat |
  grep -v '\.' | sed 's/^[*!]\.\{0,1\}//' | sort -u)

# Prints every address, e-mail host or bare host name in the given files that is neither
# reserved nor a standard reference, as "file: name". Compressed files are read
# uncompressed, binaries byte by byte without their debugging information, which the
# package strips as well and whose bytes can spell a short host name by chance.
foreign_hosts() {
  local file name host
  for file in "$@"; do
    while IFS= read -r name; do
      case $name in
        *://*)
          printf '%s\n' "${standard_references[@]}" | grep -qxF -- "$name" && continue
          host=${name#*://}
          host=${host%%[/?#]*}
          host=${host##*@}
          host=${host%:*}
          ;;
        *@*) host=${name##*@} ;;
        *)
          host=$name
          grep -qxiF -- "${host##*.}" <<<"$top_level_domains" || continue
          ;;
      esac
      host=${host,,}
      [ -z "$host" ] || grep -qE "$reserved_host" <<<"$host" || echo "$file: $name"
    done < <(
      case $file in
        *.gz) gzip -dc "$file" ;;
        *)
          if [ "$(head -c 4 "$file")" = $'\x7fELF' ]; then
            "${OBJCOPY:-objcopy}" --strip-debug "$file" "$scratch/without-debugging" &&
              cat "$scratch/without-debugging"
          else
            cat "$file"
          fi
          ;;
      esac | tr '\0' '\n' | LC_ALL=C grep -aoP "$host_name_pattern" | sort -u
    )
  done
}

# The files every installation holds, relative to the prefix.
expected_files=(
  bin/paytrove
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/paytrove.1.gz
  share/doc/paytrove/copyright
  share/doc/paytrove/changelog.gz
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

echo "== installing into a scratch directory"
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected_files[@]}"; do
  [ -f "$root/usr/$file" ] || fail "the installation lacks /usr/$file"
done
[ -x "$root/usr/bin/paytrove" ] || fail "/usr/bin/paytrove is not executable"
for size in "${icon_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || continue
  dimensions=$(file -b "$png" | grep -oE '[0-9]+ x [0-9]+' || true)
  [ "$dimensions" = "$size x $size" ] || fail "the ${size}x${size} icon measures '$dimensions'"
done

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
echo "== validating the desktop entry and the metainfo"
validate desktop-file-validate desktop-file-validate "$desktop"
validate appstreamcli appstreamcli validate --no-net "$metainfo"
validate appstreamcli-tree appstreamcli validate-tree --no-net "$root"

# The catalogues hold the desktop entry's and the metainfo's texts as their source has them,
# placeholders and all, since those are what the translations are found by.
unfilled=$(grep -rlE --exclude=paytrove.mo '@[A-Z_]+@' "$root" || true)
[ -z "$unfilled" ] || fail "placeholders left unfilled in: ${unfilled//$root/}"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx "Exec=paytrove" "$desktop" || fail "the desktop entry does not start paytrove"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -qE "<release version=\"[^\"]+\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
  fail "the metainfo names no dated release"

# Every language the program speaks, English aside, names and describes it in the desktop's
# menus and the software centres too: the languages are those of the installed catalogues.
mapfile -t languages < <(find "$root/usr/share/locale" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' |
  grep -vx en | sort)
[ ${#languages[@]} -gt 0 ] || fail "the installation holds no translations"
for language in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  for element in summary p keyword; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      fail "the metainfo has no $element in $language"
  done
done
echo "  translated into ${languages[*]}"

echo "== building the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; exit 1; }
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single .deb"
  exit 1
fi
deb=${debs[0]}
echo "  $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for file in "${expected_files[@]}"; do
  grep -qE " \./usr/$file\$" <<<"$contents" || fail "the package lacks /usr/$file"
done
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/paytrove$' <<<"$contents" ||
  fail "/usr/bin/paytrove is not an executable owned by root"

depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done
[ "$(dpkg-deb -f "$deb" Package)" = paytrove ] || fail "the package is not named paytrove"
package_version=$(dpkg-deb -f "$deb" Version)
[ "$package_version" = "$version" ] ||
  fail "the package's version is $package_version, the project's $version"
# The changelog's first line: "paytrove (VERSION) DISTRIBUTION; urgency=...".
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/paytrove/changelog.gz |
  gzip -dc >"$scratch/changelog"
changelog_version=$(sed -nE '1s/^[a-z0-9.+-]+ \(([^)]+)\) .*/\1/p' "$scratch/changelog")
echo "  the changelog's newest version: ${changelog_version:-none}"
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's newest version is '$changelog_version', the project's $version"
# Its trailer line: " -- MAINTAINER  DATE".
changelog_maintainer=$(sed -nE '0,/^ -- /s/^ -- (.*)  .*/\1/p' "$scratch/changelog")
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$changelog_maintainer" = "$maintainer" ] ||
  fail "the changelog's newest entry is by '$changelog_maintainer', the package's maintainer is $maintainer"

echo "== lintian"
lintian_status=0
lintian_report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || lintian_status=$?
if [ -n "$lintian_report" ]; then
  sed 's/^/  /' <<<"$lintian_report"
fi
if [ "$lintian_status" -ne 0 ] || grep -q '^[EW]: ' <<<"$lintian_report"; then
  fail "lintian finds errors or warnings (exit $lintian_status)"
fi

echo "== host names in the installation and the package"
dpkg-deb -x "$deb" "$scratch/unpacked"
dpkg-deb -e "$deb" "$scratch/control"
mapfile -t shipped < <(find "$root" "$scratch/unpacked" "$scratch/control" -type f | sort)
foreign=$(foreign_hosts "${shipped[@]}")
if [ -n "$foreign" ]; then
  sed "s|$scratch/||; s/^/  /" <<<"$foreign"
  fail "the installation or the package names hosts that Paytrove does not control"
else
  echo "  ${#shipped[@]} files name no host but reserved ones and standard references"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all packaging checks passed"
