#!/usr/bin/env bash
# Reads the resources back from a built Windows executable, as windres prints
# them: the icon named IDI_ICON1, which Qt's Windows plugin gives every window
# class, and the manifest (RT_MANIFEST) with what Windows takes from it: the
# game's identity, Windows 10 and 11 as supported systems, per-monitor (v2) DPI
# awareness as Qt sets it, long paths, and version 6 of the common controls.
#   check_executable_resources.sh PROGRAM.exe
set -euo pipefail
program=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

x86_64-w64-mingw32-windres -i "$program" -O rc >"$workdir/resources.rc" 2>/dev/null || true
grep -q '^"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/' "$workdir/resources.rc" ||
    { echo "FAIL: $program has no icon named IDI_ICON1"; exit 1; }
# The manifest's text, one quoted line after another, with its quotes doubled.
sed -n '/ 24 \/\* RT_MANIFEST \*\//,/^END/p' "$workdir/resources.rc" |
    sed -n 's/^ *"\(.*\)\\n"$/\1/p' | sed 's/""/"/g' >"$workdir/manifest.xml"
[ -s "$workdir/manifest.xml" ] || { echo "FAIL: $program holds no manifest"; exit 1; }
xmllint --noout "$workdir/manifest.xml" || { echo "FAIL: the manifest is no XML"; exit 1; }

failures=0
# expected value | XPath of the text or attribute, by local names
checks=(
    "Vorlak.Padanka2000|//*[local-name()='assembly']/*[local-name()='assemblyIdentity']/@name"
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}|//*[local-name()='compatibility' and namespace-uri()='urn:schemas-microsoft-com:compatibility.v1']//*[local-name()='supportedOS']/@Id"
    "PerMonitorV2|//*[local-name()='dpiAwareness' and namespace-uri()='http://schemas.microsoft.com/SMI/2016/WindowsSettings']"
    "true/pm|//*[local-name()='dpiAware' and namespace-uri()='http://schemas.microsoft.com/SMI/2005/WindowsSettings']"
    "true|//*[local-name()='longPathAware' and namespace-uri()='http://schemas.microsoft.com/SMI/2016/WindowsSettings']"
    "6.0.0.0|//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity' and @name='Microsoft.Windows.Common-Controls' and @publicKeyToken='6595b64144ccf1df']/@version"
    "asInvoker|//*[local-name()='requestedExecutionLevel']/@level"
)
for check in "${checks[@]}"; do
    expected=${check%%|*}
    path=${check#*|}
    found=$(xmllint --xpath "string($path)" "$workdir/manifest.xml" 2>/dev/null) || true
    [ "$found" = "$expected" ] || {
        echo "FAIL: the manifest has \"$found\", not \"$expected\", at $path"
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$program"): icon IDI_ICON1; manifest: Windows 10 and 11, per-monitor v2 DPI,"
echo "long paths, common controls 6"
