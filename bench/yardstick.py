#!/usr/bin/env python3
"""The yardstick for the engine: a test run done the plain way, line by line with str methods
and fnmatch masks, as a straightforward script would do it. It reads the same rule file, walks
the same tree, applies the same rules and prints the same log.

Usage: yardstick.py DIR --rules FILE [--test]   (only test runs: no form file is written)
"""
import argparse
import configparser
import datetime
import fnmatch
import os
import sys

BLANKS = "".join(chr(c) for c in range(33))


def read_rules(path):
    ini = configparser.ConfigParser(interpolation=None, delimiters=("=",), strict=False)
    ini.optionxform = str
    with open(path, encoding="cp1252") as f:
        ini.read_file(f)
    columns = []
    for c in range(7):
        section = ini["Main.gr.Column%d" % c]
        count = int(section.get("ItemsCount", "0"))
        columns.append([section.get("Item%d" % r, "") for r in range(count)])
    row_count = int(ini["Main.gr"].get("RowCount", str(max(len(c) for c in columns))))

    def cell(c, r):
        return columns[c][r] if r < len(columns[c]) else ""

    # Row 0 holds the titles; the last row is the grid's empty new row.
    return [
        {
            "class": cell(0, r), "prop": cell(1, r), "old": cell(2, r), "new": cell(3, r),
            "delete": cell(4, r) == "1", "comp": cell(5, r), "new_class": cell(6, r),
        }
        for r in range(1, row_count - 1)
    ]


def form_files(directory):
    """Each directory's form files first, then its subdirectories depth first."""
    names = sorted(os.listdir(directory), key=lambda n: (n.lower(), n))
    subdirs = []
    for name in names:
        path = os.path.join(directory, name)
        if os.path.isdir(path):
            if not os.path.islink(path) and not name.startswith("."):
                subdirs.append(path)
        elif fnmatch.fnmatchcase(name.lower(), "*.dfm"):
            yield path
    for path in subdirs:
        yield from form_files(path)


def matches(text, mask):
    return fnmatch.fnmatchcase(text.upper(), mask.upper())


def is_header(w):
    lowered = w.lower()
    return lowered.startswith("object") or lowered.startswith("inherited")


def value_last(lines, i, value):
    """The last line of a property value that may go on over further lines."""
    n = len(lines)
    if value == "" or value.endswith("+"):
        j = i + 1
        while j < n - 1 and lines[j].rstrip(BLANKS).endswith("+"):
            j += 1
        return min(j, n - 1)
    for opener, closer in (("(", ")"), ("{", "}"), ("<", ">")):
        if value.startswith(opener) and not value.endswith(closer):
            j = i + 1
            while j < n - 1 and not lines[j].rstrip(BLANKS).endswith(closer):
                j += 1
            return j
    return i


def apply_rule(lines, rule, messages):
    changes = 0
    in_object = False
    component = class_name = ""
    i = 0
    while i < len(lines):
        w = lines[i].strip(BLANKS)
        if not in_object:
            if is_header(w):
                keyword, _, rest = w.partition(" ")
                keyword = keyword.strip(BLANKS)
                if ":" in rest:
                    name, _, rest = rest.partition(":")
                    found_class, _, rest = rest.strip(BLANKS).partition(" ")
                    found_class = found_class.strip(BLANKS)
                else:
                    name, found_class, rest = rest, "", ""
                name = name.strip(BLANKS)
                if matches(found_class, rule["class"]) and (
                        not rule["comp"] or matches(name, rule["comp"])):
                    in_object = True
                    component, class_name = name, found_class
                    if rule["new_class"]:
                        lines[i] = "%s %s: %s %s" % (keyword, name, rule["new_class"], rest)
                        messages.append("Line %d, Object: %s, Class: %s  >> SET NEW CLASS: %s"
                                        % (i + 1, name, found_class, rule["new_class"]))
                        changes += 1
                    if rest.lower() == "end":
                        in_object = False
            i += 1
            continue
        if w.lower() == "end":
            in_object = False
            i += 1
            continue
        if not rule["prop"] or "=" not in w or is_header(w):
            i += 1
            continue
        prop, _, value = w.partition("=")
        prop, value = prop.strip(BLANKS), value.strip(BLANKS)
        last = value_last(lines, i, value)
        if matches(prop, rule["prop"]) and (not rule["old"] or matches(value, rule["old"])) and (
                rule["delete"] or rule["new"]):
            head = "Line %d, Object: %s, Class: %s, Property %s, Value: %s  >> " % (
                i + 1, component, class_name, prop, value)
            if rule["delete"]:
                lines[i] = ""
                messages.append(head + "DELETED.")
            else:
                lines[i] = "%s = %s" % (prop, rule["new"])
                messages.append(head + "SET NEW VALUE: %s." % rule["new"])
            changes += 1
            for j in range(i + 1, last + 1):
                lines[j] = ""
        # Items of a collection are properties of their own; other continuations are not.
        i = i + 1 if value.startswith("<") else last + 1
    return changes


def read_form(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"TPF0") or data.startswith(b"\xff\x0a\x00"):
        return None
    if data.startswith(b"\xef\xbb\xbf"):
        return data.decode("utf-8-sig", errors="replace")
    if data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        return data.decode("utf-16", errors="replace")
    return data.decode("cp1252", errors="replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory")
    parser.add_argument("--rules", required=True)
    parser.add_argument("--test", action="store_true", help="accepted; every run is a test run")
    args = parser.parse_args()

    rules = read_rules(args.rules)
    directory = args.directory.strip(BLANKS)
    backup_dir = os.path.join(directory, "_backup_log",
                              datetime.datetime.now().strftime("%Y%m%d_%H%M%S"))
    os.makedirs(backup_dir, exist_ok=True)

    log = []

    def add_log(line):
        log.append(line)
        print(line)

    files = changed_props = binary = 0
    for path in form_files(directory):
        text = read_form(path)
        if text is None:
            add_log(path + "  >> SKIPPED: binary form file")
            binary += 1
            continue
        lines = text.splitlines()
        messages = [path]
        changes = sum(apply_rule(lines, rule, messages) for rule in rules)
        if changes:
            for line in messages:
                add_log(line)
            files += 1
            changed_props += changes
    if binary:
        add_log("Binary form files skipped: %d" % binary)
    add_log("Files to update: %d; Properties to update: %d" % (files, changed_props))
    add_log("FINISHED.")
    text = "".join(line + "\r\n" for line in log)
    try:
        data = text.encode("cp1252")
    except UnicodeEncodeError:
        data = b"\xef\xbb\xbf" + text.encode("utf-8")
    with open(os.path.join(backup_dir, "_log.txt"), "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
