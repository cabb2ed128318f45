#!/bin/sh
# Writing-time check of the spelling course's texts (not run by CI): every
# lexicon headword against the French word list of wfrench, then a grammar
# pass of grammalecte over the definitions, example sentences, module texts
# and improved texts. Installs what it uses. Prints what it questions; an
# author reads it before committing new modules.
set -eu
data=$(dirname "$0")/../programs/melkavi/data
need=""
[ -f /usr/share/dict/french ] || need="$need wfrench"
command -v grammalecte-cli >/dev/null 2>&1 || need="$need grammalecte-cli"
if [ -n "$need" ]; then
  apt-get install -y --no-install-recommends $need >/dev/null
fi

echo "== headwords the word list lacks (hyphenated and plural headwords may be fine)"
for f in "$data"/lexique[1-4].mlk; do
  sed -n 's/^\$//p' "$f"
done | while read -r mot; do
  grep -qxF "$mot" /usr/share/dict/french || echo "$mot"
done

echo "== grammar"
tmp=$(mktemp)
for f in "$data"/lexique[1-4].mlk; do
  sed -n 's/^£[^:]*: //p; s/^#//p' "$f"
done >"$tmp"
# Module texts and improved texts: each a paragraph of its own.
sed -e 's/@@@ */\n/g' "$data"/data0[1-4].mlk "$data/txt_améliorés.mlk" 2>/dev/null |
  grep -v -e '^\$' -e '^[0-9 ]*$' -e ',0$' >>"$tmp" || true
grammalecte-cli -owe -f "$tmp" -off apos esp nbsp typo
rm -f "$tmp"
