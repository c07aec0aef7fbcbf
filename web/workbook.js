// A schedule given as a workbook (.xlsx, .xlsm or .ods), read in the page: the archive
// is unpacked with fflate and its XML parts read with the browser's DOMParser, which
// fetches nothing from outside the file. Only the unpacking and the reading of raw
// cells happen here; which files are workbooks, every refusal and its words, which
// cells are dates or error values, and the text a cell gives are the core's (core.js),
// as in tubora-calc. Told apart by content, never by the file's name.
import { unzipSync } from './fflate.js';
import * as core from './core.js';

const mainNs = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const relationNs = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const tableNs = 'urn:oasis:names:tc:opendocument:xmlns:table:1.0';
const officeNs = 'urn:oasis:names:tc:opendocument:xmlns:office:1.0';
const textNs = 'urn:oasis:names:tc:opendocument:xmlns:text:1.0';
const calcextNs = 'urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0';

// The size of a sheet, past which no row or column is read.
const sheetRows = 1048576;
const sheetColumns = 16384;
// Rows handed to the core at a time.
const batchRows = 8192;

class Refused extends Error {}

const decoder = new TextDecoder('utf-8');

// The archive's parts as its directory declares them, nothing expanded; a damaged
// archive is refused.
function partsOf(bytes) {
  const parts = [];
  try {
    unzipSync(bytes, {
      filter: (info) => {
        parts.push(info);
        return false;
      },
    });
  } catch (failure) {
    throw new Refused(core.workbook.damagedArchiveText(`${failure.message ?? failure}`));
  }
  return parts;
}

// One part's text, expanded into no more than its declared size (checked before), or
// null when the archive has no such part.
function partText(bytes, parts, name) {
  const part = parts.find((info) => info.name === name);
  if (!part) return null;
  let files;
  try {
    files = unzipSync(bytes, { filter: (info) => info.name === name });
  } catch (failure) {
    throw new Refused(core.workbook.damagedArchiveText(`${failure.message ?? failure}`));
  }
  return decoder.decode(files[name]);
}

// A part's XML. A document type is refused before parsing: no entity is ever expanded.
function partXml(bytes, parts, name) {
  const text = partText(bytes, parts, name);
  if (text === null) return null;
  if (/<!DOCTYPE/i.test(text)) throw new Refused(core.workbook.workbookUnreadText(`${name} declares a document type`));
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  const error = xml.getElementsByTagName('parsererror')[0];
  if (error) throw new Refused(core.workbook.workbookUnreadText(`${name} is not well-formed XML`));
  return xml;
}

const children = (node, ns, name) => Array.from(node.children).filter((child) => child.localName === name && child.namespaceURI === ns);
const all = (node, ns, name) => Array.from(node.getElementsByTagNameNS(ns, name));

// A part's path from a relationship's target, relative to the folder of `from`.
function resolve(from, target) {
  if (target.startsWith('/')) return target.slice(1);
  const parts = from.split('/').slice(0, -1);
  for (const step of target.split('/')) {
    if (step === '..') parts.pop();
    else if (step !== '.') parts.push(step);
  }
  return parts.join('/');
}

function relations(bytes, parts, of) {
  const slash = of.lastIndexOf('/');
  const path = `${of.slice(0, slash + 1)}_rels/${of.slice(slash + 1)}.rels`;
  const xml = partXml(bytes, parts, path);
  if (!xml) return [];
  return Array.from(xml.getElementsByTagName('Relationship')).map((rel) => ({
    id: rel.getAttribute('Id'),
    type: rel.getAttribute('Type') ?? '',
    target: resolve(of, rel.getAttribute('Target') ?? ''),
  }));
}

// "D14" as its column (from 0) and row (from 1).
function place(reference) {
  const match = /^\$?([A-Z]+)\$?(\d+)$/.exec(reference ?? '');
  if (!match) return null;
  let column = 0;
  for (const letter of match[1]) column = column * 26 + letter.charCodeAt(0) - 64;
  return { column: column - 1, row: Number(match[2]) };
}

// A sheet's cells as they are stored: { row, column, kind, text, number }.
class StoredCells {
  constructor() {
    this.cells = [];
  }

  add(row, column, kind, text = '', number = 0) {
    if (row < 1 || row > sheetRows || column < 0 || column >= sheetColumns) return;
    this.cells.push({ row, column, kind, text, number });
  }

  // In order of rows and columns, the last value given for a place kept, as rows of the
  // sheet's used width in batches for the core.
  batches() {
    const kinds = core.workbook.cellKinds;
    const cells = this.cells.sort((a, b) => a.row - b.row || a.column - b.column);
    let width = 0;
    for (const cell of cells) width = Math.max(width, cell.column + 1);
    const encoder = new TextEncoder();
    const batches = [];
    let at = 0;
    while (at < cells.length) {
      const layout = [];
      const numbers = [];
      const texts = [];
      let textBytes = 0;
      let rowCount = 0;
      for (; rowCount < batchRows && at < cells.length; ++rowCount) {
        const row = cells[at].row;
        const line = new Array(width).fill(null);
        for (; at < cells.length && cells[at].row === row; ++at) line[cells[at].column] = cells[at];
        layout.push(row, width);
        for (const cell of line) {
          if (!cell || cell.kind === kinds.empty) {
            layout.push(kinds.empty, 0, 0);
            numbers.push(0);
            continue;
          }
          const text = cell.text ? encoder.encode(cell.text) : new Uint8Array(0);
          layout.push(cell.kind, textBytes, text.length);
          numbers.push(cell.number);
          texts.push(text);
          textBytes += text.length;
        }
      }
      const text = new Uint8Array(textBytes);
      let offset = 0;
      for (const piece of texts) {
        text.set(piece, offset);
        offset += piece.length;
      }
      batches.push({ layout: Uint32Array.from(layout), numbers: Float64Array.from(numbers), text, rowCount });
    }
    return batches;
  }
}

// An Office Open XML workbook: its sheets by name, and a way to read one.
function officeOpenXml(bytes, parts) {
  const rules = core.workbook;
  const kinds = rules.cellKinds;
  const root = relations(bytes, parts, '').find((rel) => rel.type.endsWith('/officeDocument'));
  const workbookPath = root ? root.target : 'xl/workbook.xml';
  const workbook = partXml(bytes, parts, workbookPath);
  if (!workbook) throw new Refused(rules.workbookUnreadText(`${workbookPath} is missing`));
  const rels = relations(bytes, parts, workbookPath);
  const target = (type) => rels.find((rel) => rel.type.endsWith(type))?.target;
  const sheets = all(workbook, mainNs, 'sheet').map((sheet) => ({
    name: sheet.getAttribute('name') ?? '',
    path: rels.find((rel) => rel.id === sheet.getAttributeNS(relationNs, 'id'))?.target,
  }));

  const read = (name) => {
    const sheet = sheets.find((each) => each.name === name);
    const xml = sheet && sheet.path ? partXml(bytes, parts, sheet.path) : null;
    if (!xml) throw new Refused(rules.workbookUnreadText(`the sheet ${name} is missing`));
    const stringsPath = target('/sharedStrings');
    const stringsXml = stringsPath ? partXml(bytes, parts, stringsPath) : null;
    // A shared string's text: its runs' texts, without the phonetic guides.
    const strings = stringsXml
      ? all(stringsXml, mainNs, 'si').map((item) =>
          all(item, mainNs, 't')
            .filter((t) => t.parentElement.localName !== 'rPh')
            .map((t) => t.textContent)
            .join(''),
        )
      : [];
    const stylesPath = target('/styles');
    const styles = stylesPath ? partXml(bytes, parts, stylesPath) : null;
    let dated = [];
    if (styles) {
      const codes = new Map(all(styles, mainNs, 'numFmt').map((format) => [Number(format.getAttribute('numFmtId')), format.getAttribute('formatCode') ?? '']));
      const cellXfs = all(styles, mainNs, 'cellXfs')[0];
      dated = cellXfs
        ? children(cellXfs, mainNs, 'xf').map((xf) => {
            const id = Number(xf.getAttribute('numFmtId') ?? 0);
            return rules.numberFormatShowsDateOrTime(id, codes.get(id) ?? '');
          })
        : [];
    }
    const cells = new StoredCells();
    let rowNumber = 0;
    for (const row of all(xml, mainNs, 'row')) {
      rowNumber = Number(row.getAttribute('r') ?? rowNumber + 1);
      let column = -1;
      for (const c of children(row, mainNs, 'c')) {
        const at = place(c.getAttribute('r'));
        column = at ? at.column : column + 1;
        const type = c.getAttribute('t') ?? 'n';
        const formula = children(c, mainNs, 'f').length > 0;
        const value = children(c, mainNs, 'v')[0]?.textContent;
        if (type === 'inlineStr') {
          const inline = children(c, mainNs, 'is')[0];
          cells.add(rowNumber, column, kinds.text, inline ? all(inline, mainNs, 't').map((t) => t.textContent).join('') : '');
        } else if (value === undefined) {
          if (formula) cells.add(rowNumber, column, kinds.formulaWithoutResult);
        } else if (type === 's') {
          cells.add(rowNumber, column, kinds.text, strings[Number(value)] ?? '');
        } else if (type === 'str') {
          cells.add(rowNumber, column, rules.isErrorValue(value) ? kinds.error : kinds.text, value);
        } else if (type === 'b') {
          cells.add(rowNumber, column, kinds.boolean, '', value === '1' || value === 'true' ? 1 : 0);
        } else if (type === 'e') {
          cells.add(rowNumber, column, kinds.error, value);
        } else {
          const date = dated[Number(c.getAttribute('s') ?? 0)] === true;
          cells.add(rowNumber, column, date ? kinds.dateOrTime : kinds.number, '', Number(value));
        }
      }
    }
    return cells.batches();
  };
  return { sheets: sheets.map((sheet) => sheet.name), read };
}

// A text paragraph of an OpenDocument cell, its spaces, tabs and line breaks written
// out.
function paragraphText(node) {
  let text = '';
  for (const child of node.childNodes) {
    if (child.nodeType === Node.TEXT_NODE) text += child.data;
    else if (child.namespaceURI === textNs && child.localName === 's') text += ' '.repeat(Number(child.getAttributeNS(textNs, 'c') ?? 1));
    else if (child.namespaceURI === textNs && child.localName === 'tab') text += '\t';
    else if (child.namespaceURI === textNs && child.localName === 'line-break') text += '\n';
    else if (child.nodeType === Node.ELEMENT_NODE) text += paragraphText(child);
  }
  return text;
}

// "2024-05-01T10:30:00" or "PT10H30M00S" as the spreadsheet's day count.
function odsDate(value) {
  const [date, time = ''] = value.split('T');
  const [year, month, day] = date.split('-').map(Number);
  const [hour = 0, minute = 0, second = 0] = time.split(':').map(Number);
  return core.workbook.daySerial(year, month, day, hour, minute, second);
}

function odsTime(value) {
  const match = /^-?PT(?:(\d+)H)?(?:(\d+)M)?(?:([\d.]+)S)?$/.exec(value) ?? [];
  return core.workbook.daySerial(1899, 12, 30, Number(match[1] ?? 0), Number(match[2] ?? 0), Number(match[3] ?? 0));
}

// One OpenDocument cell as stored, or null for an empty one. A covered cell of a merge
// is empty: its value belongs to the merge's top-left cell.
function odsCell(cell) {
  const kinds = core.workbook.cellKinds;
  if (cell.localName !== 'table-cell') return null;
  const type = cell.getAttributeNS(officeNs, 'value-type');
  const formula = cell.hasAttributeNS(tableNs, 'formula');
  const paragraphs = children(cell, textNs, 'p');
  const text = paragraphs.map(paragraphText).join('\n');
  if (cell.getAttributeNS(calcextNs, 'value-type') === 'error') return { kind: kinds.error, text };
  switch (type) {
    case 'float':
    case 'percentage':
    case 'currency':
      return { kind: kinds.number, number: Number(cell.getAttributeNS(officeNs, 'value')) };
    case 'date':
      return { kind: kinds.dateOrTime, number: odsDate(cell.getAttributeNS(officeNs, 'date-value') ?? '') };
    case 'time':
      return { kind: kinds.dateOrTime, number: odsTime(cell.getAttributeNS(officeNs, 'time-value') ?? '') };
    case 'boolean':
      return { kind: kinds.boolean, number: cell.getAttributeNS(officeNs, 'boolean-value') === 'true' ? 1 : 0 };
    case 'string': {
      const value = cell.getAttributeNS(officeNs, 'string-value') ?? text;
      return { kind: formula && core.workbook.isErrorValue(value) ? kinds.error : kinds.text, text: value };
    }
    default:
      if (formula) return { kind: kinds.formulaWithoutResult };
      return paragraphs.length > 0 ? { kind: kinds.text, text } : null;
  }
}

// An OpenDocument spreadsheet: its sheets (tables) by name, and a way to read one.
function openDocument(bytes, parts) {
  const rules = core.workbook;
  const manifest = parts.find((part) => part.name === rules.limits.manifestPart);
  if (manifest && manifest.originalSize <= rules.limits.largestManifest && rules.manifestSaysEncrypted(partText(bytes, parts, manifest.name))) {
    throw new Refused(rules.protectedWorkbook);
  }
  const content = partXml(bytes, parts, 'content.xml');
  if (!content) throw new Refused(rules.workbookUnreadText('content.xml is missing'));
  const tables = all(content, tableNs, 'table').filter((table) => table.parentElement?.localName === 'spreadsheet');
  const read = (name) => {
    const table = tables.find((each) => each.getAttributeNS(tableNs, 'name') === name);
    const cells = new StoredCells();
    let rowNumber = 1;
    for (const row of all(table, tableNs, 'table-row')) {
      const rowRepeats = Number(row.getAttributeNS(tableNs, 'number-rows-repeated') || 1);
      const stored = [];
      let column = 0;
      for (const cell of Array.from(row.children)) {
        if (cell.namespaceURI !== tableNs || (cell.localName !== 'table-cell' && cell.localName !== 'covered-table-cell')) continue;
        const repeats = Number(cell.getAttributeNS(tableNs, 'number-columns-repeated') || 1);
        const value = odsCell(cell);
        if (value) for (let k = 0; k < repeats && column + k < sheetColumns; ++k) stored.push({ column: column + k, ...value });
        column += repeats;
      }
      if (stored.length > 0) {
        for (let k = 0; k < rowRepeats && rowNumber + k <= sheetRows; ++k) {
          for (const cell of stored) cells.add(rowNumber + k, cell.column, cell.kind, cell.text ?? '', cell.number ?? 0);
        }
      }
      rowNumber += rowRepeats;
    }
    return cells.batches();
  };
  return { sheets: tables.map((table) => table.getAttributeNS(tableNs, 'name') ?? ''), read };
}

// What the file's bytes are: { workbook: false } for anything that is no workbook
// (read on as text); { refusal } for a workbook refused, the reason in words that end
// the caller's message; else { sheets: the names in order, read(name): { batches: the
// batches of rows the core reads } or { refusal } }.
export function openWorkbook(bytes) {
  const rules = core.workbook;
  if (bytes.length === 0 || !rules.mayBeWorkbook(bytes[0])) return { workbook: false };
  const check = rules.checkWorkbookBytes(bytes);
  if (check.kind === 'none') return { workbook: false };
  try {
    if (check.refusal) throw new Refused(check.refusal);
    const parts = partsOf(bytes);
    // fflate reads no encryption flag: a part encrypted inside the archive fails as
    // unreadable XML instead.
    const refusal = rules.partsRefusal(
      parts.map((part) => ({ name: part.name, size: part.originalSize, encrypted: false })),
      bytes.length,
    );
    if (refusal) throw new Refused(refusal);
    const book = check.kind === 'ods' ? openDocument(bytes, parts) : officeOpenXml(bytes, parts);
    if (book.sheets.length === 0) throw new Refused(rules.noSheetText);
    return {
      sheets: book.sheets,
      read: (name) => {
        try {
          return { batches: book.read(name) };
        } catch (failure) {
          if (failure instanceof Refused) return { refusal: failure.message };
          throw failure;
        }
      },
    };
  } catch (failure) {
    if (failure instanceof Refused) return { refusal: failure.message };
    throw failure;
  }
}
