#!/bin/sh
# Regenerates the certificates of the TLS test server: a fixture CA, a server
# certificate it signs (for 127.0.0.2 and localhost-fixture.test), and a
# self-signed certificate with the same names that no test trusts.
# Run from anywhere; the files are written beside this script.
set -eu
cd "$(dirname "$0")"
days=36500
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" \
  -keyout fixture-ca.key -out fixture-ca.pem \
  -subj "/CN=Quillhaven Test Fixture CA" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign"

openssl req -new -newkey rsa:2048 -nodes -sha256 \
  -keyout server.key -out "$tmp/server.csr" \
  -subj "/CN=localhost-fixture.test"
cat > "$tmp/server.ext" <<EXT
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.2,DNS:localhost-fixture.test
EXT
openssl x509 -req -in "$tmp/server.csr" -CA fixture-ca.pem -CAkey fixture-ca.key \
  -set_serial 2 -days "$days" -sha256 -extfile "$tmp/server.ext" -out server.pem

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" \
  -keyout self-signed.key -out self-signed.pem \
  -subj "/CN=localhost-fixture.test" \
  -addext "basicConstraints=critical,CA:FALSE" \
  -addext "subjectAltName=IP:127.0.0.2,DNS:localhost-fixture.test"
