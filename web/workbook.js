// A schedule or cable list given as a workbook (.xlsx, .xlsm or .ods), read in the
// browser (a schedule in the schedule worker, a cable list in the page): the archive is
// unpacked with fflate; its sheets and shared strings, which grow with the schedule,
// are read as they stream through saxes (the browser's DOMParser takes seconds for each
// ten thousand rows, and a worker has none), its small parts by saxes into small trees.
// Nothing is fetched from outside the file, and a part that declares a document type is
// refused, so that no entity is ever expanded. Only the unpacking and the reading of raw
// cells happen here; which files are workbooks, every refusal and its words, which cells
// are dates or error values, and the text a cell gives are the core's (`rules`:
// workbook_rules.js), as in tubora-calc. Told apart by content, never by the file's name.
import { unzipSync } from './fflate.js';
import saxes from './saxes.js';

const mainNs = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const relationNs = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

// The size of a sheet, past which no row or column is read.
const sheetRows = 1048576;
const sheetColumns = 16384;
// The compression method that marks a part encrypted with AES.
const aesEncrypted = 99;
// Cells handed to the core at a time (whole rows, at least one).
const batchCells = 1 << 17;
// Bytes of a part's XML decoded and parsed at a time, progress told after each.
const chunkBytes = 1 << 20;

class Refused extends Error {}

// The functions below that take `archive` take the archive being read: { bytes, parts
// (as its directory declares them), rules }.

// The refusal of an archive that fflate found damaged, told by fflate's error codes in
// the words tubora-calc gives the same damage.
function damaged(failure, rules) {
  const damages = rules.archiveDamages;
  switch (failure?.code) {
    case 13:  // no directory where an archive has it
      return new Refused(damages.notAnArchive);
    case 14:
      return new Refused(damages.unknownCompression);
    case 0:  // the expansion's own faults: the data ends early, or is not deflate data
    case 1:
    case 2:
    case 3:
      return new Refused(damages.compressedDataInvalid);
    default:
      return new Refused(damages.inconsistent);
  }
}

// The archive's parts as its directory declares them, nothing expanded; a damaged
// archive is refused.
function partsOf(bytes, rules) {
  const parts = [];
  try {
    unzipSync(bytes, {
      filter: (info) => {
        parts.push(info);
        return false;
      },
    });
  } catch (failure) {
    throw damaged(failure, rules);
  }
  return parts;
}

// One part's bytes, expanded into no more than its declared size (checked before), or
// null when the archive has no such part.
function partBytes({ bytes, parts, rules }, name) {
  if (!parts.some((info) => info.name === name)) return null;
  try {
    return unzipSync(bytes, { filter: (info) => info.name === name })[name];
  } catch (failure) {
    throw damaged(failure, rules);
  }
}

function partText(archive, name) {
  const bytes = partBytes(archive, name);
  return bytes === null ? null : new TextDecoder('utf-8').decode(bytes);
}

// A parser of the part `name` that refuses a document type, so that no entity is ever
// expanded, and XML that is not well-formed.
function partParser({ rules }, name, options = {}) {
  const parser = new saxes.SaxesParser(options);
  parser.on('doctype', () => {
    throw new Refused(rules.documentTypeText(name));
  });
  parser.on('error', (failure) => {
    throw new Refused(rules.malformedPartText(name, failure.message));
  });
  return parser;
}

// A small part's XML as a tree of elements { uri, name (local), attributes, children },
// each attribute under its local name, or "URI name" when it has a namespace; null when
// the archive has no such part.
function partTree(archive, name) {
  const text = partText(archive, name);
  if (text === null) return null;
  const parser = partParser(archive, name, { xmlns: true });
  const root = { uri: '', name: '', attributes: {}, children: [] };
  const open = [root];
  parser.on('opentag', (tag) => {
    const attributes = {};
    for (const attribute of Object.values(tag.attributes)) {
      attributes[attribute.uri ? `${attribute.uri} ${attribute.local}` : attribute.local] = attribute.value;
    }
    const element = { uri: tag.uri, name: tag.local, attributes, children: [] };
    open.at(-1).children.push(element);
    open.push(element);
  });
  parser.on('closetag', () => open.pop());
  parser.write(text).close();
  return root;
}

// The elements named `name` in the namespace `uri` (any, when null): below `node` in
// document order, or only its children.
function descendants(node, uri, name, found = []) {
  for (const child of node.children) {
    if (child.name === name && (uri === null || child.uri === uri)) found.push(child);
    descendants(child, uri, name, found);
  }
  return found;
}
const children = (node, uri, name) => node.children.filter((child) => child.name === name && child.uri === uri);

// The local name of a tag or attribute written with a prefix ("table:table-cell").
const local = (name) => name.slice(name.indexOf(':') + 1);

// Reads a part's XML as it streams, a piece at a time so that a part of any size is
// decoded piece by piece and progress(share of the part read) is told as it goes:
// handlers.open(name (local), attributes (as written, prefixes kept)),
// handlers.close(name), handlers.text(text). False when the archive has no such part.
function streamXml(archive, name, handlers, progress = () => {}) {
  const bytes = partBytes(archive, name);
  if (bytes === null) return false;
  const parser = partParser(archive, name);
  parser.on('opentag', (tag) => handlers.open(local(tag.name), tag.attributes));
  parser.on('closetag', (tag) => handlers.close(local(tag.name)));
  parser.on('text', handlers.text);
  parser.on('cdata', handlers.text);
  const decoder = new TextDecoder('utf-8');
  for (let at = 0; at < bytes.length; at += chunkBytes) {
    const end = Math.min(bytes.length, at + chunkBytes);
    parser.write(decoder.decode(bytes.subarray(at, end), { stream: end < bytes.length }));
    progress(end / bytes.length);
  }
  parser.close();
  return true;
}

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

function relations(archive, of) {
  const slash = of.lastIndexOf('/');
  const path = `${of.slice(0, slash + 1)}_rels/${of.slice(slash + 1)}.rels`;
  const tree = partTree(archive, path);
  if (!tree) return [];
  return descendants(tree, null, 'Relationship').map(({ attributes }) => ({
    id: attributes.Id,
    type: attributes.Type ?? '',
    target: resolve(of, attributes.Target ?? ''),
  }));
}

// The column (from 0) of a reference such as "D14" or "$D$14", or -1 when it is none.
// Called for every cell of a sheet: read without a regular expression or a match.
function referenceColumn(reference) {
  if (!reference) return -1;
  const length = reference.length;
  let at = reference.charCodeAt(0) === 36 ? 1 : 0;  // $
  let column = 0;
  const letters = at;
  for (let code = reference.charCodeAt(at); at < length && code >= 65 && code <= 90; code = reference.charCodeAt(++at)) {
    column = column * 26 + code - 64;
  }
  if (at === letters) return -1;
  if (reference.charCodeAt(at) === 36) ++at;
  if (at === length) return -1;
  for (; at < length; ++at) {
    const code = reference.charCodeAt(at);
    if (code < 48 || code > 57) return -1;
  }
  return column - 1;
}

// The texts of a batch's cells as one run of UTF-8 bytes, each one's start and length
// written at its place in the layout. Encoded in one call: when the bytes are as many
// as the characters, every text is ASCII and a character is a byte.
function batchText(pieces, places, layout) {
  const joined = pieces.join('');
  const bytes = new TextEncoder().encode(joined);
  const ascii = bytes.length === joined.length;
  const encoder = new TextEncoder();
  let start = 0;
  pieces.forEach((piece, k) => {
    const length = ascii ? piece.length : encoder.encode(piece).length;
    layout[places[k] + 1] = start;
    layout[places[k] + 2] = length;
    start += length;
  });
  return bytes;
}

// A sheet's cells as they are stored, kept compactly (a cell a slot of typed arrays:
// a schedule of a hundred thousand runs has over a million cells), handed to the core
// as rows of the sheet's used width in batches { layout, numbers, text, rowCount } as
// web/bridge/cell_batch_rows.h describes them.
class StoredCells {
  constructor(kinds) {
    this.kinds = kinds;
    this.count = 0;
    this.width = 0;
    this.rows = new Uint32Array(1024);
    this.columns = new Uint32Array(1024);
    this.cellKinds = new Uint8Array(1024);
    this.numbers = new Float64Array(1024);
    this.texts = [];
    this.inOrder = true;  // as sheets store them: by rows, then columns, each place once
  }

  add(row, column, kind, text = '', number = 0) {
    if (row < 1 || row > sheetRows || column < 0 || column >= sheetColumns) return;
    const at = this.count;
    if (at === this.rows.length) this.grow();
    if (at > 0) {
      const last = this.rows[at - 1];
      if (row < last || (row === last && column <= this.columns[at - 1])) this.inOrder = false;
    }
    this.rows[at] = row;
    this.columns[at] = column;
    this.cellKinds[at] = kind;
    this.numbers[at] = number;
    this.texts.push(text);
    this.count = at + 1;
    if (column >= this.width) this.width = column + 1;
  }

  grow() {
    const larger = (array) => {
      const grown = new array.constructor(array.length * 2);
      grown.set(array);
      return grown;
    };
    this.rows = larger(this.rows);
    this.columns = larger(this.columns);
    this.cellKinds = larger(this.cellKinds);
    this.numbers = larger(this.numbers);
  }

  // The cells' slots in order of rows and columns; of two values for one place the
  // one given last comes last.
  order() {
    const slots = new Uint32Array(this.count);
    for (let k = 0; k < slots.length; ++k) slots[k] = k;
    if (this.inOrder) return slots;
    const { rows, columns } = this;
    return slots.sort((a, b) => rows[a] - rows[b] || columns[a] - columns[b] || a - b);
  }

  // A function that gives the next batch of rows each time it is called, null after the
  // last; each batch is made when it is asked for.
  reader() {
    const { kinds, rows, columns, cellKinds, numbers, texts, width, count } = this;
    const order = this.order();
    const rowsAtOnce = Math.max(1, Math.floor(batchCells / Math.max(width, 1)));
    let at = 0;
    return () => {
      if (at >= count) return null;
      let rowCount = 0;
      let end = at;
      while (end < count && rowCount < rowsAtOnce) {
        const row = rows[order[end]];
        ++rowCount;
        while (end < count && rows[order[end]] === row) ++end;
      }
      const layout = new Uint32Array(rowCount * (2 + 3 * width));
      const values = new Float64Array(rowCount * width);
      const pieces = [];
      const places = [];  // where each piece's start and length go in the layout
      let line = 0;
      let value = 0;
      while (at < end) {
        const row = rows[order[at]];
        layout[line] = row;
        layout[line + 1] = width;
        const first = line + 2;
        for (let column = 0; column < width; ++column) layout[first + 3 * column] = kinds.empty;
        for (; at < end && rows[order[at]] === row; ++at) {
          const slot = order[at];
          const place = first + 3 * columns[slot];
          const kind = cellKinds[slot];
          layout[place] = kind;
          layout[place + 1] = 0;
          layout[place + 2] = 0;
          values[value + columns[slot]] = kind === kinds.empty ? 0 : numbers[slot];
          if (kind !== kinds.empty && texts[slot]) {
            pieces.push(texts[slot]);
            places.push(place);
          }
        }
        line = first + 3 * width;
        value += width;
      }
      return { layout, numbers: values, text: batchText(pieces, places, layout), rowCount };
    };
  }

  // All the batches at once.
  batches() {
    const next = this.reader();
    const batches = [];
    for (let batch = next(); batch; batch = next()) batches.push(batch);
    return batches;
  }
}

// An Office Open XML workbook: its sheets by name, and a way to read one.
function officeOpenXml(archive) {
  const { rules } = archive;
  const kinds = rules.cellKinds;
  const root = relations(archive, '').find((rel) => rel.type.endsWith('/officeDocument'));
  const workbookPath = root ? root.target : 'xl/workbook.xml';
  const workbook = partTree(archive, workbookPath);
  if (!workbook) throw new Refused(rules.workbookUnreadText(`${workbookPath} is missing`));
  const rels = relations(archive, workbookPath);
  const target = (type) => rels.find((rel) => rel.type.endsWith(type))?.target;
  const sheets = descendants(workbook, mainNs, 'sheet').map(({ attributes }) => ({
    name: attributes.name ?? '',
    path: rels.find((rel) => rel.id === attributes[`${relationNs} id`])?.target,
  }));

  // A shared string's text: its runs' texts, without the phonetic guides.
  const sharedStrings = () => {
    const strings = [];
    const path = target('/sharedStrings');
    let text = null;
    let guide = 0;
    if (path) {
      streamXml(archive, path, {
        open: (name) => {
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
    const styles = stylesPath ? partTree(archive, stylesPath) : null;
    if (!styles) return [];
    const codes = new Map(descendants(styles, mainNs, 'numFmt').map(({ attributes }) => [Number(attributes.numFmtId ?? 0), attributes.formatCode ?? '']));
    const cellXfs = descendants(styles, mainNs, 'cellXfs')[0];
    if (!cellXfs) return [];
    return children(cellXfs, mainNs, 'xf').map(({ attributes }) => {
      const id = Number(attributes.numFmtId ?? 0);
      return rules.numberFormatShowsDateOrTime(id, codes.get(id) ?? '');
    });
  };

  const read = (name, progress) => {
    const sheet = sheets.find((each) => each.name === name);
    const strings = sharedStrings();
    const dated = datedFormats();
    const cells = new StoredCells(kinds);
    let rowNumber = 0;
    let column = -1;
    // The cell being read, one variable each: a sheet has a million cells.
    let inCell = false;
    let type = 'n';
    let style = 0;
    let formula = false;
    let value = null;  // the text of <v>, null without one
    let inline = '';
    let capture = 0;  // 1 inside <v>, 2 inside an inline string's <t>
    let guide = 0;
    const store = () => {
      if (type === 'inlineStr') cells.add(rowNumber, column, kinds.text, inline);
      else if (value === null) {
        if (formula) cells.add(rowNumber, column, kinds.formulaWithoutResult);
      } else if (type === 's') cells.add(rowNumber, column, kinds.text, strings[Number(value)] ?? '');
      else if (type === 'str') cells.add(rowNumber, column, rules.isErrorValue(value) ? kinds.error : kinds.text, value);
      else if (type === 'b') cells.add(rowNumber, column, kinds.boolean, '', value === '1' || value === 'true' ? 1 : 0);
      else if (type === 'e') cells.add(rowNumber, column, kinds.error, value);
      else cells.add(rowNumber, column, dated[Number(style)] === true ? kinds.dateOrTime : kinds.number, '', Number(value));
    };
    const found =
      sheet?.path &&
      streamXml(
        archive,
        sheet.path,
        {
          open: (tag, attributes) => {
            if (tag === 'c') {
              const at = referenceColumn(attributes.r);
              column = at >= 0 ? at : column + 1;
              inCell = true;
              type = attributes.t ?? 'n';
              style = attributes.s ?? 0;
              formula = false;
              value = null;
              inline = '';
            } else if (tag === 'row') {
              rowNumber = attributes.r ? Number(attributes.r) : rowNumber + 1;
              column = -1;
            } else if (inCell && tag === 'v') {
              capture = 1;
              value = '';
            } else if (inCell && tag === 'f') formula = true;
            else if (inCell && tag === 'rPh') ++guide;
            else if (inCell && tag === 't' && type === 'inlineStr') capture = 2;
          },
          close: (tag) => {
            if (tag === 'c') {
              store();
              inCell = false;
            } else if (tag === 'v' || tag === 't') capture = 0;
            else if (tag === 'rPh') --guide;
          },
          text: (piece) => {
            if (capture === 1) value += piece;
            else if (capture === 2 && guide === 0) inline += piece;
          },
        },
        progress,
      );
    if (!found) throw new Refused(rules.workbookUnreadText(`the sheet ${name} is missing`));
    return cells;
  };
  return { sheets: sheets.map((sheet) => sheet.name), read };
}

// "2024-05-01T10:30:00" or "PT10H30M00S" as the spreadsheet's day count.
function odsDate(value, rules) {
  const [date, time = ''] = value.split('T');
  const [year, month, day] = date.split('-').map(Number);
  const [hour = 0, minute = 0, second = 0] = time.split(':').map(Number);
  return rules.daySerial(year, month, day, hour, minute, second);
}

function odsTime(value, rules) {
  const match = /^-?PT(?:(\d+)H)?(?:(\d+)M)?(?:([\d.]+)S)?$/.exec(value) ?? [];
  return rules.daySerial(1899, 12, 30, Number(match[1] ?? 0), Number(match[2] ?? 0), Number(match[3] ?? 0));
}

// One OpenDocument cell as stored ({ kind, text, number }), from its attributes (as
// written, with the usual prefixes) and paragraphs, or null for an empty one. A covered
// cell of a merge is empty: its value belongs to the merge's top-left cell.
function odsCell(covered, attributes, paragraphs, rules) {
  const kinds = rules.cellKinds;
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
      return { kind: kinds.dateOrTime, number: odsDate(attributes['office:date-value'] ?? '', rules) };
    case 'time':
      return { kind: kinds.dateOrTime, number: odsTime(attributes['office:time-value'] ?? '', rules) };
    case 'boolean':
      return { kind: kinds.boolean, number: attributes['office:boolean-value'] === 'true' ? 1 : 0 };
    case 'string': {
      const value = attributes['office:string-value'] ?? text;
      return { kind: formula && rules.isErrorValue(value) ? kinds.error : kinds.text, text: value };
    }
    default:
      if (formula) return { kind: kinds.formulaWithoutResult };
      return paragraphs.length > 0 ? { kind: kinds.text, text } : null;
  }
}

// The sheets (tables) of an OpenDocument spreadsheet's content, read as it streams: the
// names of all, the cells of the one named `wanted` (the first when null).
function odsContent(archive, wanted, progress) {
  const { rules } = archive;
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
  const found = streamXml(
    archive,
    'content.xml',
    {
      open: (name, attributes) => {
        if (name === 'table') {
          if (depth++ > 0) return;
          const tableName = attributes['table:name'] ?? '';
          names.push(tableName);
          reading = cells === null && (wanted === null || wanted === tableName);
          if (reading) cells = new StoredCells(rules.cellKinds);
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
          const value = odsCell(cell.covered, cell.attributes, cell.paragraphs, rules);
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
    },
    progress,
  );
  if (!found) throw new Refused(rules.workbookUnreadText('content.xml is missing'));
  return { names, cells };
}

// An OpenDocument spreadsheet: its sheets (tables) by name, and a way to read one.
function openDocument(archive, progress) {
  const { parts, rules } = archive;
  const manifest = parts.find((part) => part.name === rules.limits.manifestPart);
  if (manifest && manifest.originalSize <= rules.limits.largestManifest && rules.manifestSaysEncrypted(partText(archive, manifest.name))) {
    throw new Refused(rules.protectedWorkbook);
  }
  // The first sheet is read with the names, as it is the one read first.
  let first = odsContent(archive, null, progress);
  const read = (name, readProgress) => {
    if (first && name === first.names[0]) {
      const { cells } = first;
      first = null;
      readProgress(1);
      return cells;
    }
    const { cells } = odsContent(archive, name, readProgress);
    return cells ?? new StoredCells(rules.cellKinds);
  };
  return { sheets: first.names, read };
}

// What the file's bytes are, read by the core's `rules` (workbook_rules.js), with
// progress(share) told while a part that grows with the sheet is read: { workbook:
// false } for anything that is no workbook (read on as text); { refusal } for a
// workbook refused, the reason in words that end the caller's message; else { sheets:
// the names in order, read(name, progress): { cells } or { refusal } }, where cells
// gives the sheet's rows to the core in batches (reader() one at a time, batches() all).
export function openWorkbook(bytes, rules, progress = () => {}) {
  if (bytes.length === 0 || !rules.mayBeWorkbook(bytes[0])) return { workbook: false };
  const check = rules.checkWorkbookBytes(bytes);
  if (check.kind === 'none') return { workbook: false };
  try {
    if (check.refusal) throw new Refused(check.refusal);
    const archive = { bytes, parts: partsOf(bytes, rules), rules };
    // fflate gives no part's encryption flag, only its method: a part encrypted with AES
    // has the method 99 (a part under the older zip encryption fails as damaged data
    // or unreadable XML instead).
    const refusal = rules.partsRefusal(
      archive.parts.map((part) => ({ name: part.name, size: part.originalSize, encrypted: part.compression === aesEncrypted })),
      bytes.length,
    );
    if (refusal) throw new Refused(refusal);
    const book = check.kind === 'ods' ? openDocument(archive, progress) : officeOpenXml(archive);
    if (book.sheets.length === 0) throw new Refused(rules.noSheetText);
    return {
      sheets: book.sheets,
      read: (name, readProgress = () => {}) => {
        try {
          return { cells: book.read(name, readProgress) };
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
