#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo with the desktop's own
# tools, and checks that both use one application id with the file names.
set -euo pipefail
folder=$1
app_id=cz.vorlak.Padanka2000
desktop-file-validate "$folder/$app_id.desktop"
appstreamcli validate --no-net "$folder/$app_id.metainfo.xml"
grep -qx "Icon=$app_id" "$folder/$app_id.desktop" ||
    { echo "FAIL: the desktop entry's icon is not $app_id"; exit 1; }
grep -q "<id>$app_id</id>" "$folder/$app_id.metainfo.xml" &&
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "$folder/$app_id.metainfo.xml" ||
    { echo "FAIL: the metainfo does not name $app_id and its desktop entry"; exit 1; }
