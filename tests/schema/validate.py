#!/usr/bin/env python3
"""Checks settings files against the settings file's JSON Schema.

Usage: validate.py <schema> [--bad] <file or folder>...
A folder stands for the *.json files in it and must hold at least one. Each file is printed with
the first error found in it. Without --bad every file must validate; with --bad every file must be
refused. Exits 1 when a file does not do what is asked, 2 on bad usage, no file at all, or a folder
without settings files.
"""
import json
import pathlib
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("validate.py: the jsonschema module is missing (Debian's python3-jsonschema)")


def files_of(arguments):
    files = []
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            found = sorted(path.glob("*.json"))
            if not found:
                print(f"{path}: no settings file in this folder", file=sys.stderr)
                sys.exit(2)
            files.extend(found)
        else:
            files.append(path)
    return files


def first_error(validator, path):
    try:
        document = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        return f"not read as JSON: {e}"
    error = jsonschema.exceptions.best_match(validator.iter_errors(document))
    if error is None:
        return None
    where = "/".join(str(step) for step in error.absolute_path) or "(the file)"
    return f"{where}: {error.message}"


def main(argv):
    arguments = argv[1:]
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    schema = json.loads(pathlib.Path(arguments.pop(0)).read_text(encoding="utf-8"))
    expect_bad = "--bad" in arguments
    arguments = [a for a in arguments if a != "--bad"]
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)

    files = files_of(arguments)
    if not files:
        print("validate.py: no file to check", file=sys.stderr)
        return 2
    failed = 0
    for path in files:
        error = first_error(validator, path)
        if expect_bad:
            ok = error is not None
            print(f"{path}: {'refused, ' + error if ok else 'ACCEPTED, but it is a bad file'}")
        else:
            ok = error is None
            print(f"{path}: {'valid' if ok else 'INVALID, ' + error}")
        failed += not ok
    print(f"{len(files) - failed} of {len(files)} files as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
