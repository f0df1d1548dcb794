#!/usr/bin/env bash
# hardening-check without the features Debian's amd64 flags do not give: control
# flow protection, and ARM's branch protection, which newer versions of the tool
# also require of amd64 programs (it is asked only of a tool that knows it).
set -euo pipefail
options=(--nocfprotection)
help=$(hardening-check --help 2>&1 || true)
case "$help" in *--nobranchprotection*) options+=(--nobranchprotection) ;; esac
exec hardening-check "${options[@]}" "$@"
