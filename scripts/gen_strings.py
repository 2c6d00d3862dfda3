#!/usr/bin/env python3
"""Makes the UI text accessors from the text table.

The table common/Strings.tsv is the one place where a UI text is written.
This tool turns it into common/Strings.h (one accessor per row) and
common/Strings.cpp (their definitions and the table of rows that
common/StringsRows.h declares). Both outputs are checked in; change the table
and run the tool, never the outputs.

  python3 scripts/gen_strings.py            rewrites the outputs in common/
  python3 scripts/gen_strings.py --out DIR  writes them to DIR instead
  python3 scripts/gen_strings.py --check    fails, showing the difference,
                                            when the checked-in outputs are
                                            not what the table makes
"""

import argparse
import difflib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "common", "Strings.tsv")

# Keys that are C++ keywords get a trailing underscore as accessor names.
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
    "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
    "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
}

SETTING = re.compile(r"\{([A-Z][A-Z0-9_]*)\}")
KEY = re.compile(r"^[A-Za-z0-9_]+$")


class Row:
    def __init__(self, key, text, text_without_setting, line):
        self.key = key
        self.text = text
        self.text_without_setting = text_without_setting
        self.line = line

    @property
    def accessor(self):
        return self.key + "_" if self.key in CPP_KEYWORDS else self.key


def unescape(field, where):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = field[i + 1] if i + 1 < len(field) else ""
        if nxt not in "nt\\":
            sys.exit(f"{where}: unknown escape \\{nxt}")
        out.append({"n": "\n", "t": "\t", "\\": "\\"}[nxt])
        i += 2
    return "".join(out)


def read_table(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            where = f"{os.path.relpath(path, ROOT)}:{number}"
            fields = line.split("\t")
            if len(fields) not in (2, 3):
                sys.exit(f"{where}: expected a key, a text and at most one text without the setting")
            key = fields[0]
            if not KEY.match(key):
                sys.exit(f"{where}: the key {key!r} is not letters, digits and underscores")
            if key in seen:
                sys.exit(f"{where}: the key {key} is already in the table")
            seen.add(key)
            text = unescape(fields[1], where)
            settings = SETTING.findall(text)
            without = unescape(fields[2], where) if len(fields) == 3 else None
            if len(settings) > 1 or (settings and not text.endswith("{" + settings[0] + "}")):
                sys.exit(f"{where}: a build setting may only end a text, once")
            if bool(settings) != (without is not None):
                sys.exit(f"{where}: a text naming a build setting needs a text for a build without it, and only then")
            rows.append(Row(key, text, without, number))
    return rows


def literal(text):
    """The text as the inside of a C++ string literal in UTF-8 source."""
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")


HEADER = """\
#pragma once
// clang-format off
// Made by scripts/gen_strings.py from common/Strings.tsv: change the table
// and run the tool, never this file.
//
// The UI text table: every text the program shows its user, one accessor per
// key, in English. Callers look a text up again at every use (menus and the
// HTML chat log recognise items and lines by comparing with a fresh lookup)
// and always pass an empty language; any language gives the English text.
// Texts may hold the placeholders "%1" to "%4", which come back unfilled (see
// common/Placeholders.h). Keys that are C++ keywords carry a trailing
// underscore (delete_); the name handed to the lookup keeps the key as it is
// ("Strings.delete"). common/StringsRows.h walks the table as a whole.
#include <QString>
#include <QStringView>

namespace Strings {
"""

SOURCE_HEAD = """\
// clang-format off
// Made by scripts/gen_strings.py from common/Strings.tsv: change the table
// and run the tool, never this file. The texts are exact to the character:
// UTF-8 source, "\\n" is one line feed.
#include "common/Strings.h"
#include "common/StringsRows.h"

namespace {

// The localized-constant lookup behind every accessor: the text of the row
// named by qualifiedKey ("Strings." and the key, letter case kept) in the
// given language, else the English default. The table holds English alone,
// so every language gets the default; the texts are QStringLiterals, so a
// lookup neither allocates nor searches.
inline QString localized(QStringView qualifiedKey, QString englishDefault, QStringView lang) {
  Q_UNUSED(qualifiedKey);
  Q_UNUSED(lang);
  return englishDefault;
}

}  // namespace
"""


def make_header(rows):
    out = [HEADER]
    for row in rows:
        out.append(f"[[nodiscard]] QString {row.accessor}(QStringView lang = {{}});\n")
    out.append("\n}  // namespace Strings\n")
    return "".join(out)


def make_source(rows):
    out = [SOURCE_HEAD]
    for row in rows:
        name = f'u"Strings.{row.key}"'
        out.append(f"\nQString Strings::{row.accessor}(QStringView lang) {{\n")
        settings = SETTING.findall(row.text)
        if settings:
            setting = settings[0]
            lead = row.text[: -len(setting) - 2]
            # A build setting that is left empty names nothing rather than
            # leaving the text on a dangling lead-in.
            out.append(f"  if constexpr (sizeof({setting}) > 1)\n")
            out.append(f'    return localized({name}, QStringLiteral("{literal(lead)}" {setting}), lang);\n')
            out.append("  else\n")
            out.append(f'    return localized({name}, QStringLiteral("{literal(row.text_without_setting)}"), lang);\n')
        else:
            out.append(f'  return localized({name}, QStringLiteral("{literal(row.text)}"), lang);\n')
        out.append("}\n")
    out.append("\nnamespace {\n\nconstexpr Strings::Row kRows[] = {\n")
    for row in rows:
        out.append(f'    {{u"Strings.{row.key}", &Strings::{row.accessor}}},\n')
    out.append("};\n\n}  // namespace\n\nstd::span<const Strings::Row> Strings::Rows() { return kRows; }\n")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(ROOT, "common"), help="folder to write the outputs to")
    parser.add_argument("--check", action="store_true", help="compare with the outputs in --out instead of writing")
    args = parser.parse_args()

    rows = read_table(TABLE)
    outputs = {"Strings.h": make_header(rows), "Strings.cpp": make_source(rows)}
    if args.check:
        stale = False
        for name, made in outputs.items():
            path = os.path.join(args.out, name)
            with open(path, encoding="utf-8") as f:
                present = f.read()
            if present != made:
                stale = True
                sys.stdout.writelines(difflib.unified_diff(
                    present.splitlines(True), made.splitlines(True), path, f"{path} as the table makes it"))
        if stale:
            sys.exit("The UI text outputs differ from common/Strings.tsv: run python3 scripts/gen_strings.py")
        return
    os.makedirs(args.out, exist_ok=True)
    for name, made in outputs.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(made)


if __name__ == "__main__":
    main()
