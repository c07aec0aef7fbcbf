#!/usr/bin/env bash
# Installs what is missing, builds the web app into build-web/site/ and serves it with
# a plain static server on http://127.0.0.1:8080/ until stopped (Ctrl+C).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh

address=http://127.0.0.1:8080/
echo "web.sh: the tubora web app is served on ${address}"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
