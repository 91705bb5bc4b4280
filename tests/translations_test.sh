#!/usr/bin/env bash
# Every text the window marks for translation has a finished entry in every translation file:
# lupdate brings copies of the files up to date with the sources, and no entry may be left
# unfinished or empty there.
#   translations_test.sh <source folder>
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source"/translations/zephyrix_*.ts "$work"/
"$source"/scripts/update-translations "$work"
python3 - "$work"/zephyrix_*.ts <<'PY'
import sys
import xml.etree.ElementTree as ET
failures = []
for path in sys.argv[1:]:
    language = path.rsplit("zephyrix_", 1)[1][:-3]
    count = 0
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue  # a text the sources no longer have
            count += 1
            source = "".join(message.find("source").itertext())
            if kind == "unfinished" or not "".join(translation.itertext()).strip():
                failures.append(f"{language}: {name}: {source!r} has no finished translation")
    if count == 0:
        failures.append(f"{language}: no texts at all")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
PY
