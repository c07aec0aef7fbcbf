#!/usr/bin/env python3
"""Small workbooks that a spreadsheet program does not save from CSV, written part by
part: two sheets, merged cells, a formula without a stored result, error values, a
number cell that stores no number, text written inline in the sheet, parts written
with namespace prefixes, escaped text, entities defined in the document, a sheet cut short, parts whose size or CRC the
archive misstates, a zip bomb, an archive whose parts are encrypted with AES, and the
compound file of a workbook encrypted with a password.

    make_workbook.py KIND FILE
"""
import re
import struct
import sys
import zipfile

CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
{sheets}
</Types>"""
SHEET_TYPE = ('<Override PartName="/xl/worksheets/sheet{n}.xml" ContentType="application/'
              'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
ROOT_RELS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
WORKBOOK = """<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets>{sheets}</sheets></workbook>"""
WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">{rels}</Relationships>"""
SHEET = """<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>{rows}</sheetData>{merges}</worksheet>"""


SHARED_STRINGS = """<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">{items}</sst>"""
STRINGS = []  # the shared strings of the workbook being written


class Inline(str):
    """Text written in the cell itself, as streaming writers save it."""


class Runs(tuple):
    """Text written in the cell itself as runs, with a phonetic guide that is no text."""


class Stored(str):
    """A number cell's value as the sheet stores it, even when it is no number."""


class Error(str):
    """An error value, stored as a formula's result when it starts with '='."""


def cell(reference, value):
    if isinstance(value, Inline):
        return f'<c r="{reference}" t="inlineStr"><is><t>{value}</t></is></c>'
    if isinstance(value, Runs):
        runs = "".join(f"<r><t>{run}</t></r>" for run in value)
        return (f'<c r="{reference}" t="inlineStr"><is>{runs}'
                f'<rPh sb="0" eb="1"><t>guide</t></rPh></is></c>')
    if isinstance(value, Stored):
        return f'<c r="{reference}"><v>{value}</v></c>'
    if isinstance(value, Error):
        formula = "<f>1/0</f>" if value.startswith("=") else ""
        return f'<c r="{reference}" t="e">{formula}<v>{value.lstrip("=")}</v></c>'
    if isinstance(value, str) and value.startswith("="):
        return f'<c r="{reference}"><f>{value[1:]}</f></c>'  # no stored result
    if isinstance(value, str):
        STRINGS.append(value)
        return f'<c r="{reference}" t="s"><v>{len(STRINGS) - 1}</v></c>'
    return f'<c r="{reference}"><v>{value!r}</v></c>'


def sheet_xml(rows, merges=()):
    text = ""
    for number, values in rows:
        cells = "".join(cell(f"{chr(ord('A') + i)}{number}", v)
                        for i, v in enumerate(values) if v is not None)
        text += f'<row r="{number}">{cells}</row>'
    merged = ""
    if merges:
        merged = (f'<mergeCells count="{len(merges)}">' +
                  "".join(f'<mergeCell ref="{m}"/>' for m in merges) + "</mergeCells>")
    return SHEET.format(rows=text, merges=merged)


MAIN_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"


def prefixed(xml):
    """The part with its spreadsheet elements written as x:name, the namespace bound to x."""
    xml = re.sub(r"<(/?)(?=[A-Za-z])", r"<\1x:", xml)
    xml = xml.replace("<x:r:", "<r:")
    return xml.replace(f'xmlns="{MAIN_NS}"', f'xmlns:x="{MAIN_NS}"')


def write_xlsx(path, sheets, strings_prolog="", prefix=False, foreign=""):
    """With `prefix`, the spreadsheet's parts written with prefixes, and `foreign`
    written at the end of the first sheet's data."""
    parts = {}
    parts["[Content_Types].xml"] = CONTENT_TYPES.format(
        sheets="".join(SHEET_TYPE.format(n=i + 1) for i in range(len(sheets))))
    parts["_rels/.rels"] = ROOT_RELS
    parts["xl/workbook.xml"] = WORKBOOK.format(sheets="".join(
        f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
        for i, (name, _) in enumerate(sheets)))
    parts["xl/_rels/workbook.xml.rels"] = WORKBOOK_RELS.format(rels="".join(
        f'<Relationship Id="rId{i + 1}" Type="http://schemas.openxmlformats.org/'
        f'officeDocument/2006/relationships/worksheet" Target="worksheets/sheet{i + 1}.xml"/>'
        for i in range(len(sheets))) +
        '<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/'
        '2006/relationships/sharedStrings" Target="sharedStrings.xml"/>')
    parts["xl/sharedStrings.xml"] = SHARED_STRINGS.format(
        items="".join(f"<si><t>{text}</t></si>" for text in STRINGS)).replace(
            "?>", "?>" + strings_prolog, 1)
    for i, (_, xml) in enumerate(sheets):
        parts[f"xl/worksheets/sheet{i + 1}.xml"] = xml
    if prefix:
        for name in ("xl/workbook.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"):
            parts[name] = prefixed(parts[name])
        sheet = "xl/worksheets/sheet1.xml"
        parts[sheet] = parts[sheet].replace("</x:sheetData>", foreign + "</x:sheetData>")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            archive.writestr(name, text)


def misstate(path, part, crc_change=0, size_change=0):
    """Changes the CRC or the size the archive declares for a part, in its local header
    and in the central directory alike (both write CRC, compressed and full size in a row)."""
    with zipfile.ZipFile(path) as archive:
        info = archive.getinfo(part)
    stated = struct.pack("<III", info.CRC, info.compress_size, info.file_size)
    changed = struct.pack("<III", info.CRC ^ crc_change, info.compress_size,
                          info.file_size + size_change)
    with open(path, "rb") as f:
        data = f.read()
    assert data.count(stated) == 2
    with open(path, "wb") as f:
        f.write(data.replace(stated, changed))


HEADER = (1, ["id", "mode", "wireway", "size", "number"])


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "two-sheets":
        write_xlsx(path, [
            ("Notes", sheet_xml([(1, ["not a schedule"])])),
            ("Runs", sheet_xml([HEADER, (2, ["B1", "cables", "ducting", 10, 2])])),
        ])
    elif kind == "merged":
        # The id spans A2:A3; its value is the top-left cell's, the other is empty.
        write_xlsx(path, [("Runs", sheet_xml(
            [HEADER, (2, ["Riser", "cables", None, 2.5, 3]), (3, [None, "cables", None, 4, 1])],
            merges=["A2:A3"]))])
    elif kind == "no-result":
        write_xlsx(path, [("Runs", sheet_xml(
            [HEADER, (2, ["B1", "cables", None, "=2*5", 2]), (3, ["B2", "cables", None, 4, 1])]))])
    elif kind == "inline":
        # Text written inline on rows 3 and 4, as one text and as runs; shared before.
        write_xlsx(path, [("Runs", sheet_xml([
            HEADER, (2, ["B1", "cables", None, 4, 1]),
            (3, [Inline("P1"), Inline("cables"), None, 4, 1]),
            (4, [Runs(("R", "2")), Runs(("ca", "bles")), None, 2.5, 2])]))])
    elif kind == "error-values":
        # An error value stored as it is, and as a formula's result.
        write_xlsx(path, [("Runs", sheet_xml([
            HEADER, (2, ["E1", "cables", None, Error("#DIV/0!"), 1]),
            (3, ["E2", "cables", None, 4, Error("=#N/A")]), (4, ["E3", "cables", None, 4, 1])]))])
    elif kind == "not-a-number":
        # A number cell on row 3 whose stored value is no number.
        write_xlsx(path, [("Runs", sheet_xml([
            HEADER, (2, ["B1", "cables", None, 4, 1]),
            (3, ["B2", "cables", None, Stored("4x"), 1]), (4, ["B3", "cables", None, 4, 1])]))])
    elif kind in ("plain", "prefixed"):
        # The same schedule with and without prefixes; in the prefixed one a row in
        # another namespace, whose cells are no cells of the sheet.
        foreign = ('<row xmlns="urn:example:other" r="5"><c r="A5" t="inlineStr">'
                   '<is><t>ghost</t></is></c></row>')
        write_xlsx(path, [("Runs", sheet_xml([HEADER, (2, ["B1", "cables", "ducting", 10.1, 2]),
                                               (3, ["A1", "conductors", None, 2.5, 4])]))],
                   prefix=kind == "prefixed", foreign=foreign)
    elif kind == "escaped":
        # Escaped characters and character references, shared and inline.
        write_xlsx(path, [("Runs", sheet_xml([
            HEADER, (2, ["R&amp;D", "cables", None, 4, 1]),
            (3, [Inline("&#x41;&#66;&lt;1&gt;"), "cables", None, 4, 1])]))])
    elif kind in ("cut-short", "cut-short-late", "cut-short-list"):
        # The sheet's XML ends inside a cell, after 10 runs, 3000 runs or 3000 cables.
        runs = 10 if kind == "cut-short" else 3000
        if kind == "cut-short-list":
            rows = [(1, ["name", "diameter"])] + [(n, [f"C{n}", 17]) for n in range(2, runs + 2)]
        else:
            rows = [HEADER] + [(n, [f"B{n}", "cables", None, 4, 1]) for n in range(2, runs + 2)]
        xml = sheet_xml(rows)
        write_xlsx(path, [("Runs", xml[:xml.index("</sheetData>")] + '<row r="9999"><c r=')])
    elif kind in ("wrong-crc", "wrong-size"):
        write_xlsx(path, [("Runs", sheet_xml([HEADER, (2, ["B1", "cables", None, 4, 1])]))])
        misstate(path, "xl/worksheets/sheet1.xml", crc_change=1 if kind == "wrong-crc" else 0,
                 size_change=1 if kind == "wrong-size" else 0)
    elif kind == "inline-word":
        # The type's name as shared text, in no cell's type: nothing is written inline.
        write_xlsx(path, [("Runs", sheet_xml([HEADER, (2, ["inlineStr", "cables", None, 4, 1])]))])
    elif kind == "entities":
        # Entities defined in the document, one of them a file outside it.
        write_xlsx(path, [("Runs", sheet_xml([HEADER, (2, ["&b;&ext;", "cables", None, 4, 1])]))],
                   strings_prolog='<!DOCTYPE sst [<!ENTITY a "AAAAAAAAAA">'
                                  '<!ENTITY b "&a;&a;&a;&a;&a;">'
                                  '<!ENTITY ext SYSTEM "file:///etc/hostname">]>')
    elif kind == "bomb":
        # Zeros compress about a thousand to one: a part far past 100 times the file.
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
            archive.writestr("[Content_Types].xml", CONTENT_TYPES.format(sheets=""))
            archive.writestr("xl/worksheets/sheet1.xml", b"\0" * (16 << 20))
    elif kind == "encrypted":
        # Parts encrypted with AES inside the archive: the method 99 and AES's extra field
        # (AE-2, 256 bits, over deflate) in each header, the encrypted flag set. Python
        # writes no encryption, so the headers are marked after writing; the data is
        # never read.
        aes = struct.pack("<HHH2sBH", 0x9901, 7, 2, b"AE", 3, 8)
        with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as archive:
            for name in ("[Content_Types].xml", "xl/workbook.xml"):
                info = zipfile.ZipInfo(name)
                info.extra = aes
                archive.writestr(info, bytes(64))
        data = bytearray(open(path, "rb").read())
        for signature, flag in ((b"PK\x03\x04", 6), (b"PK\x01\x02", 8)):
            at = data.find(signature)
            while at >= 0:
                struct.pack_into("<HH", data, at + flag, 1, 99)
                at = data.find(signature, at + 4)
        with open(path, "wb") as out:
            out.write(data)
    elif kind == "protected":
        # A compound file's header and a directory entry naming the encrypted package.
        header = bytes.fromhex("D0CF11E0A1B11AE1") + bytes(504)
        with open(path, "wb") as out:
            out.write(header + "EncryptedPackage".encode("utf-16-le") + bytes(480))
    else:
        sys.exit(f"unknown kind {kind}")


if __name__ == "__main__":
    main()
