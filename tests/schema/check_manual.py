#!/usr/bin/env python3
"""The manual page made with cli/zephyrix.h2m has its FILES and EXAMPLES sections, shows the
commands of the example, names the schema and each example file, and explains every member the
schema knows.

Usage: check_manual.py <zephyrix.1> <schema> <examples folder>
"""
import json
import pathlib
import sys


def members(schema, prefix=""):
    """Each member of the format by its place (pc.controls), and the members of a control alone
    (key, main, hold); the mapping's key positions are values, not members."""
    found = []
    for name, member in schema.get("properties", {}).items():
        if prefix.endswith("mapping."):
            continue
        found.append(prefix + name)
        found.extend(members(member, prefix + name + "."))
    return found


def main(page_path, schema_path, examples):
    page = pathlib.Path(page_path).read_text(encoding="utf-8")
    schema = json.loads(pathlib.Path(schema_path).read_text(encoding="utf-8"))
    wanted = [".SH FILES", ".SH EXAMPLES", "zephyrix export f.json", r"zephyrix apply \-\-dry\-run f.json",
              "zephyrix apply f.json", r"docs/settings\-file.schema.json"]
    wanted += [p.name.replace("-", r"\-") for p in sorted(pathlib.Path(examples).glob("*.json"))]
    wanted += [rf"\fB{m}\fR" for m in members(schema) + list(schema["$defs"]["control"]["properties"])]
    missing = [w for w in wanted if w not in page]
    for text in missing:
        print(f"{page_path} lacks {text}", file=sys.stderr)
    if missing:
        return 1
    files = page.index(".SH FILES")
    examples_at = page.index(".SH EXAMPLES")
    if not files < examples_at < page.index(r"\fBps3.firing_speed\fR"):
        print(f"{page_path}: the members are not explained under EXAMPLES", file=sys.stderr)
        return 1
    print(f"{page_path} has FILES and EXAMPLES, with {len(wanted)} texts checked")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
