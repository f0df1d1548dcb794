#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo in FOLDER (the build's
# packaging folder, where the metainfo is configured) with the desktop's own
# tools, which must find nothing to say, not even pedantic notes, and checks
# that both use one application id with the file names.
set -euo pipefail
folder=$1
app_id=cz.vorlak.padanka2000
desktop=$folder/$app_id.desktop
metainfo=$folder/$app_id.metainfo.xml
findings=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$findings" ] || { echo "FAIL: desktop-file-validate:"; echo "$findings"; exit 1; }
findings=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || true
if ! grep -q '<url type="homepage">' "$metainfo" && grep -q 'url-homepage-missing' <<<"$findings"; then
    echo "FAIL: the metainfo names no web page, which this AppStream validator requires:" \
        "configure the build with -DPADANKA_HOMEPAGE=URL"
    exit 1
fi
# Validators older than AppStream 1.0 do not know the developer element that
# 1.0 asks for, and say only that.
success='✔ Validation was successful.'
if [[ "$(appstreamcli --version)" == *"version: 0."* ]]; then
    unknown_developer="I: $app_id:[0-9]*: unknown-tag developer"
    if grep -qx "$unknown_developer" <<<"$findings"; then
        findings=$(grep -vx "$unknown_developer" <<<"$findings")
        success='✔ Validation was successful: infos: 1'
    fi
fi
[ "$(grep -v '^$' <<<"$findings")" = "$success" ] ||
    { echo "FAIL: appstreamcli validate --pedantic:"; echo "$findings"; exit 1; }
grep -qx "Icon=$app_id" "$desktop" ||
    { echo "FAIL: the desktop entry's icon is not $app_id"; exit 1; }
grep -q "<id>$app_id</id>" "$metainfo" &&
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    { echo "FAIL: the metainfo does not name $app_id and its desktop entry"; exit 1; }
echo "desktop entry and metainfo valid, without a note"
