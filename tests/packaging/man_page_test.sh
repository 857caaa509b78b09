#!/usr/bin/env bash
# The manual page, made from --help by help2man, lists the options and subcommands that
# `minigames --help` lists, each with its argument, in the same order: help2man took
# every one apart as the program prints it.
#   man_page_test.sh MINIGAMES MAN_PAGE_GZ
set -euo pipefail
bin=$1
page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$page" ] || fail "no manual page at $page (help2man was not found when configuring: scripts/install-deps --test)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$bin" --help > "$tmp/help"
gzip -dc "$page" > "$tmp/page"
python3 - "$tmp/help" "$tmp/page" <<'PY'
import re, sys
help_text, page = open(sys.argv[1]).read(), open(sys.argv[2]).read()

def from_help():
    options, commands, section = [], [], None
    for line in help_text.splitlines():
        if re.match(r"^\S.*:$", line):
            section = line[:-1]
        elif section == "Options" and re.match(r"^  -", line):
            # the name and its argument, up to the gap before the description
            options.append(re.split(r"\s{2,}", line.strip())[0])
        elif section == "Subcommands" and re.match(r"^  \S", line):
            commands.append(line.split()[0])
    return options, commands

def plain(roff):
    roff = re.sub(r"\\f(\[[^]]*\]|.)", "", roff)
    return re.sub(r"\s+", " ", roff.replace("\\-", "-").replace("\\,", "").replace("\\/", "")).strip()

def from_page():
    options, commands, section, lines = [], [], None, page.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SH") or line.startswith(".SS"):
            section = plain(line[3:]).strip('"')
        elif line == ".TP" and i + 1 < len(lines):
            term = plain(lines[i + 1])
            if section == "OPTIONS":
                options.append(term)
            elif section == "Subcommands:":
                commands.append(term)
    return options, commands

help_options, help_commands = from_help()
page_options, page_commands = from_page()
if not help_options or not help_commands:
    sys.exit("FAIL: read no options or no subcommands from --help")
for what, listed, paged in (("options", help_options, page_options), ("subcommands", help_commands, page_commands)):
    if listed != paged:
        missing = [o for o in listed if o not in paged]
        extra = [o for o in paged if o not in listed]
        sys.exit("FAIL: the manual page's %s differ from --help's: missing %s, not in --help %s%s"
                 % (what, missing, extra, "" if missing or extra else ", or in another order"))
print("ok: %d options and %d subcommands, as --help lists them" % (len(help_options), len(help_commands)))
PY
