// A schedule given as a workbook (.xlsx, .xlsm or .ods), read in the page: the archive
// is unpacked with fflate; its sheets and shared strings, which grow with the schedule,
// are read as they stream through saxes (the browser's DOMParser takes seconds for each
// ten thousand rows), its small parts with DOMParser. Neither fetches anything from
// outside the file, and a part that declares a document type is refused, so that no
// entity is ever expanded. Only the unpacking and the reading of raw
// cells happen here; which files are workbooks, every refusal and its words, which
// cells are dates or error values, and the text a cell gives are the core's (core.js),
// as in tubora-calc. Told apart by content, never by the file's name.
import { unzipSync } from './fflate.js';
import saxes from './saxes.js';
import * as core from './core.js';

const mainNs = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const relationNs = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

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
  if (/<!DOCTYPE/i.test(text)) throw new Refused(core.workbook.documentTypeText(name));
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  const error = xml.getElementsByTagName('parsererror')[0];
  if (error) throw new Refused(core.workbook.malformedPartText(name, ''));
  return xml;
}

// The local name of a tag or attribute written with a prefix ("table:table-cell").
const local = (name) => name.slice(name.indexOf(':') + 1);

// Reads a part's XML as it streams: handlers.open(tag) with { name (local), attributes
// (as written, prefixes kept) }, handlers.close(name), handlers.text(text).
function streamXml(bytes, parts, name, handlers) {
  const text = partText(bytes, parts, name);
  if (text === null) return false;
  const parser = new saxes.SaxesParser();
  parser.on('doctype', () => {
    throw new Refused(core.workbook.documentTypeText(name));
  });
  parser.on('error', (failure) => {
    throw new Refused(core.workbook.malformedPartText(name, failure.message));
  });
  parser.on('opentag', (tag) => handlers.open({ name: local(tag.name), attributes: tag.attributes }));
  parser.on('closetag', (tag) => handlers.close(local(tag.name)));
  parser.on('text', handlers.text);
  parser.on('cdata', handlers.text);
  parser.write(text).close();
  return true;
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

  // A shared string's text: its runs' texts, without the phonetic guides.
  const sharedStrings = () => {
    const strings = [];
    const path = target('/sharedStrings');
    let text = null;
    let guide = 0;
    if (path) {
      streamXml(bytes, parts, path, {
        open: ({ name }) => {
          if (name === 'si') text = '';
          else if (name === 'rPh') ++guide;
        },
        close: (name) => {
          if (name === 'si') strings.push(text);
          else if (name === 'rPh') --guide;
        },
        text: (piece) => {
          if (text !== null && guide === 0) text += piece;
        },
      });
    }
    return strings;
  };
  // For each cell format of the workbook, whether it shows a number as a date or time.
  const datedFormats = () => {
    const stylesPath = target('/styles');
    const styles = stylesPath ? partXml(bytes, parts, stylesPath) : null;
    if (!styles) return [];
    const codes = new Map(all(styles, mainNs, 'numFmt').map((format) => [Number(format.getAttribute('numFmtId')), format.getAttribute('formatCode') ?? '']));
    const cellXfs = all(styles, mainNs, 'cellXfs')[0];
    if (!cellXfs) return [];
    return children(cellXfs, mainNs, 'xf').map((xf) => {
      const id = Number(xf.getAttribute('numFmtId') ?? 0);
      return rules.numberFormatShowsDateOrTime(id, codes.get(id) ?? '');
    });
  };

  const read = (name) => {
    const sheet = sheets.find((each) => each.name === name);
    const strings = sharedStrings();
    const dated = datedFormats();
    const cells = new StoredCells();
    let rowNumber = 0;
    let column = -1;
    let cell = null;  // the cell being read: { type, style, formula, value, inline }
    let capture = null;  // 'value' or 'inline' while inside <v> or an inline string's <t>
    let guide = 0;
    const store = () => {
      const { type, value } = cell;
      if (type === 'inlineStr') cells.add(rowNumber, column, kinds.text, cell.inline);
      else if (value === null) {
        if (cell.formula) cells.add(rowNumber, column, kinds.formulaWithoutResult);
      } else if (type === 's') cells.add(rowNumber, column, kinds.text, strings[Number(value)] ?? '');
      else if (type === 'str') cells.add(rowNumber, column, rules.isErrorValue(value) ? kinds.error : kinds.text, value);
      else if (type === 'b') cells.add(rowNumber, column, kinds.boolean, '', value === '1' || value === 'true' ? 1 : 0);
      else if (type === 'e') cells.add(rowNumber, column, kinds.error, value);
      else cells.add(rowNumber, column, dated[Number(cell.style)] === true ? kinds.dateOrTime : kinds.number, '', Number(value));
    };
    const found =
      sheet?.path &&
      streamXml(bytes, parts, sheet.path, {
        open: ({ name: tag, attributes }) => {
          if (tag === 'row') {
            rowNumber = attributes.r ? Number(attributes.r) : rowNumber + 1;
            column = -1;
          } else if (tag === 'c') {
            const at = place(attributes.r);
            column = at ? at.column : column + 1;
            cell = { type: attributes.t ?? 'n', style: attributes.s ?? 0, formula: false, value: null, inline: '' };
          } else if (cell && tag === 'f') cell.formula = true;
          else if (cell && tag === 'v') {
            capture = 'value';
            cell.value = '';
          } else if (cell && tag === 'rPh') ++guide;
          else if (cell && tag === 't' && cell.type === 'inlineStr') capture = 'inline';
        },
        close: (tag) => {
          if (tag === 'c') {
            store();
            cell = null;
          } else if (tag === 'v' || tag === 't') capture = null;
          else if (tag === 'rPh') --guide;
        },
        text: (piece) => {
          if (capture === 'value') cell.value += piece;
          else if (capture === 'inline' && guide === 0) cell.inline += piece;
        },
      });
    if (!found) throw new Refused(rules.workbookUnreadText(`the sheet ${name} is missing`));
    return cells.batches();
  };
  return { sheets: sheets.map((sheet) => sheet.name), read };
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

// One OpenDocument cell as stored ({ kind, text, number }), from its attributes (as
// written, with the usual prefixes) and paragraphs, or null for an empty one. A covered
// cell of a merge is empty: its value belongs to the merge's top-left cell.
function odsCell(covered, attributes, paragraphs) {
  const kinds = core.workbook.cellKinds;
  if (covered) return null;
  const type = attributes['office:value-type'];
  const formula = attributes['table:formula'] !== undefined;
  const text = paragraphs.join('\n');
  if (attributes['calcext:value-type'] === 'error') return { kind: kinds.error, text };
  switch (type) {
    case 'float':
    case 'percentage':
    case 'currency':
      return { kind: kinds.number, number: Number(attributes['office:value']) };
    case 'date':
      return { kind: kinds.dateOrTime, number: odsDate(attributes['office:date-value'] ?? '') };
    case 'time':
      return { kind: kinds.dateOrTime, number: odsTime(attributes['office:time-value'] ?? '') };
    case 'boolean':
      return { kind: kinds.boolean, number: attributes['office:boolean-value'] === 'true' ? 1 : 0 };
    case 'string': {
      const value = attributes['office:string-value'] ?? text;
      return { kind: formula && core.workbook.isErrorValue(value) ? kinds.error : kinds.text, text: value };
    }
    default:
      if (formula) return { kind: kinds.formulaWithoutResult };
      return paragraphs.length > 0 ? { kind: kinds.text, text } : null;
  }
}

// The sheets (tables) of an OpenDocument spreadsheet's content, read as it streams: the
// names of all, the cells of the one named `wanted` (the first when null).
function odsContent(bytes, parts, wanted) {
  const names = [];
  let cells = null;
  let depth = 0;  // of tables: a table inside a cell is no sheet
  let reading = false;
  let rowNumber = 1;
  let rowRepeats = 1;
  let stored = [];
  let column = 0;
  let cell = null;  // { covered, attributes, repeats, paragraphs }
  let paragraph = null;
  let note = 0;  // inside an annotation, whose text is no value
  const found = streamXml(bytes, parts, 'content.xml', {
    open: ({ name, attributes }) => {
      if (name === 'table') {
        if (depth++ > 0) return;
        const tableName = attributes['table:name'] ?? '';
        names.push(tableName);
        reading = cells === null && (wanted === null || wanted === tableName);
        if (reading) cells = new StoredCells();
        rowNumber = 1;
      } else if (!reading || depth !== 1) {
        return;
      } else if (name === 'table-row') {
        rowRepeats = Number(attributes['table:number-rows-repeated'] || 1);
        stored = [];
        column = 0;
      } else if (name === 'table-cell' || name === 'covered-table-cell') {
        cell = { covered: name === 'covered-table-cell', attributes, repeats: Number(attributes['table:number-columns-repeated'] || 1), paragraphs: [] };
      } else if (name === 'annotation') {
        ++note;
      } else if (cell && note === 0) {
        if (name === 'p') paragraph = '';
        else if (paragraph !== null && name === 's') paragraph += ' '.repeat(Number(attributes['text:c'] || 1));
        else if (paragraph !== null && name === 'tab') paragraph += '\t';
        else if (paragraph !== null && name === 'line-break') paragraph += '\n';
      }
    },
    close: (name) => {
      if (name === 'table') {
        if (--depth === 0) reading = false;
        return;
      }
      if (!reading || depth !== 1) return;
      if (name === 'annotation') --note;
      else if (name === 'p' && cell && note === 0 && paragraph !== null) {
        cell.paragraphs.push(paragraph);
        paragraph = null;
      } else if (name === 'table-cell' || name === 'covered-table-cell') {
        const value = odsCell(cell.covered, cell.attributes, cell.paragraphs);
        if (value) for (let k = 0; k < cell.repeats && column + k < sheetColumns; ++k) stored.push({ column: column + k, ...value });
        column += cell.repeats;
        cell = null;
      } else if (name === 'table-row') {
        if (stored.length > 0) {
          for (let k = 0; k < rowRepeats && rowNumber + k <= sheetRows; ++k) {
            for (const each of stored) cells.add(rowNumber + k, each.column, each.kind, each.text ?? '', each.number ?? 0);
          }
        }
        rowNumber += rowRepeats;
      }
    },
    text: (piece) => {
      if (paragraph !== null) paragraph += piece;
    },
  });
  if (!found) throw new Refused(core.workbook.workbookUnreadText('content.xml is missing'));
  return { names, cells };
}

// An OpenDocument spreadsheet: its sheets (tables) by name, and a way to read one.
function openDocument(bytes, parts) {
  const rules = core.workbook;
  const manifest = parts.find((part) => part.name === rules.limits.manifestPart);
  if (manifest && manifest.originalSize <= rules.limits.largestManifest && rules.manifestSaysEncrypted(partText(bytes, parts, manifest.name))) {
    throw new Refused(rules.protectedWorkbook);
  }
  // The first sheet is read with the names, as it is the one read first.
  let first = odsContent(bytes, parts, null);
  const read = (name) => {
    if (first && name === first.names[0]) {
      const { cells } = first;
      first = null;
      return cells.batches();
    }
    const { cells } = odsContent(bytes, parts, name);
    return (cells ?? new StoredCells()).batches();
  };
  return { sheets: first.names, read };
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
