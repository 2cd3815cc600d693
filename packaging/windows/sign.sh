#!/usr/bin/env bash
# Signs a Windows executable in place with an Authenticode SHA-256 signature
# when the build is given a certificate, and leaves it as it is otherwise:
#   KZ_SIGN_PKCS12          the certificate and its key, a PKCS#12 file
#   KZ_SIGN_PASSWORD        its password (may be empty)
#   KZ_SIGN_TIMESTAMP_URL   a time-stamping server, for releases: the
#                           signature then outlives the certificate
# Usage: sign.sh FILE.exe DESCRIPTION
set -euo pipefail
file=$1
description=$2
if [[ -z ${KZ_SIGN_PKCS12:-} ]]; then
    exit 0
fi
timestamp=()
if [[ -n ${KZ_SIGN_TIMESTAMP_URL:-} ]]; then
    timestamp=(-ts "$KZ_SIGN_TIMESTAMP_URL")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
signed=$work/signed.exe
# The password goes through a file, not the command line, where other users
# could read it; -readpass is there in every version Debian has.
pass=$work/password
printf '%s' "${KZ_SIGN_PASSWORD:-}" > "$pass"
osslsigncode sign -pkcs12 "$KZ_SIGN_PKCS12" -readpass "$pass" -h sha256 \
    -n "$description" "${timestamp[@]}" -in "$file" -out "$signed" > /dev/null
cp "$signed" "$file"
