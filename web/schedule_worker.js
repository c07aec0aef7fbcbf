// The schedule worker: sizes one schedule file away from the page, so that a file of
// any length neither freezes the page nor keeps its memory. A text file is read in
// pieces and each piece goes through the core's schedule reader; the answers go back
// to the page in blocks of tubora-calc's CSV, with progress, as they are made; the last
// message, the answer, has the type "done" (worker_run.js owns a run). The page ends
// the worker to stop it, and starts a new one for each schedule. A workbook (told by
// its bytes) is read here too (workbook.js): its sheets' names go to the page first
// (type "sheets"), then the sheet asked for, the first by default, is read and its rows
// of raw cells go to the core. Given title fields as well, it builds the schedule's
// calculation sheet instead.
//
// Reading is synchronous (FileReaderSync on slices of the file): the core's reader
// pulls its bytes as it needs them, within one call.
import { joinBytes } from './bytes.js';
import loadSizing from './sizing_web.js';
import { openWorkbook } from './workbook.js';
import { workbookRules } from './workbook_rules.js';

const pieceBytes = 1 << 20;
const blockBytes = 1 << 20;

// The file's bytes in pieces, as UTF-8: UTF-8 as it is, checked; UTF-16 with a
// byte-order mark turned into UTF-8. Anything else ends the reading with `problem`, in
// the words of the core (`sizing`).
class FilePieces {
  constructor(file, sizing) {
    this.file = file;
    this.sizing = sizing;
    this.read = 0;
    this.reader = new FileReaderSync();
    this.decoder = null;  // for UTF-16 only
    this.check = new TextDecoder('utf-8', { fatal: true });
    this.encoder = new TextEncoder();
    this.problem = '';
    this.ended = false;
  }

  next() {
    if (this.ended) return new Uint8Array(0);
    try {
      return this.convert(this.take());
    } catch (failure) {
      this.problem =
        failure instanceof TypeError ? this.sizing.scheduleNotTextMessage() : this.sizing.scheduleUnreadText(`${failure.message ?? failure}`);
      this.ended = true;
      return new Uint8Array(0);
    }
  }

  take() {
    const end = Math.min(this.file.size, this.read + pieceBytes);
    const bytes = new Uint8Array(this.reader.readAsArrayBuffer(this.file.slice(this.read, end)));
    if (this.read === 0) this.chooseEncoding(bytes);
    this.read = end;
    postMessage({ type: 'progress', read: this.read });
    return bytes;
  }

  chooseEncoding(first) {
    if (first[0] === 0xff && first[1] === 0xfe) this.decoder = new TextDecoder('utf-16le', { fatal: true });
    if (first[0] === 0xfe && first[1] === 0xff) this.decoder = new TextDecoder('utf-16be', { fatal: true });
  }

  // Throws TypeError for bytes that are not text in the file's encoding.
  convert(bytes) {
    const last = bytes.length === 0;
    if (last) this.ended = true;
    if (this.decoder) {
      // The decoder drops the byte-order mark; the text goes on as UTF-8 without one.
      return this.encoder.encode(this.decoder.decode(bytes, { stream: !last }));
    }
    this.check.decode(bytes, { stream: !last });
    return bytes;
  }
}

// Sends each block of answers the core gives to the page, with the bytes `read()` so far;
// the core's views are copied before it goes on.
function sendBlock(read) {
  return (csv, runStarts, failed, runs, failedRuns) => {
    const block = { csv: csv.slice(), runStarts: runStarts.slice(), failed: failed.slice() };
    postMessage({ type: 'block', block, runs, failedRuns, read: read() }, [block.csv.buffer, block.runStarts.buffer, block.failed.buffer]);
  };
}

function sizeText(sizing, file, cables) {
  const pieces = new FilePieces(file, sizing);
  const summary = sizing.sizeScheduleStream(
    () => pieces.next(),
    sendBlock(() => pieces.read),
    blockBytes,
    cables,
  );
  if (pieces.problem) return { problem: pieces.problem };
  return summary;
}

// The whole file as UTF-8 bytes, for its calculation sheet; throws when it is not text.
function wholeFile(file, sizing) {
  const pieces = new FilePieces(file, sizing);
  const parts = [];
  for (let piece = pieces.next(); piece.length > 0; piece = pieces.next()) parts.push(piece);
  if (pieces.problem) throw new Error(pieces.problem);
  return joinBytes(parts);
}

// The sheet named `sheet` (the first when null) of the file when it is a workbook:
// { cells } of that sheet, or { problem } for a workbook or sheet refused in the core's
// words; null when the file is no workbook. The sheets' names go to the page first.
// Progress is told as the share of the file's bytes that the share of the sheet read
// stands for.
function workbookSheet(sizing, file, sheet) {
  const reader = new FileReaderSync();
  let bytes;
  try {
    const first = new Uint8Array(reader.readAsArrayBuffer(file.slice(0, 1)));
    if (first.length === 0 || !sizing.mayBeWorkbook(first[0])) return null;
    bytes = new Uint8Array(reader.readAsArrayBuffer(file));
  } catch (failure) {
    return { problem: sizing.scheduleUnreadText(`${failure.message ?? failure}`) };
  }
  const progress = (share) => postMessage({ type: 'progress', read: Math.round(file.size * share) });
  const book = openWorkbook(bytes, workbookRules(sizing), progress);
  if (book.workbook === false) return null;
  if (book.refusal) return { problem: sizing.scheduleRefusedText(book.refusal) };
  const chosen = sheet ?? book.sheets[0];
  postMessage({ type: 'sheets', names: book.sheets, chosen });
  const read = book.read(chosen, progress);
  if (read.refusal) return { problem: sizing.scheduleRefusedText(read.refusal) };
  return read;
}

// A workbook's sheet: its rows handed to the core a batch at a time, as it asks for
// them; the whole file has been read by then.
function sizeSheet(sizing, cells, fileBytes, cables) {
  return sizing.sizeSheetStream(cells.reader(), sendBlock(() => fileBytes), blockBytes, cables);
}

function size(sizing, { file, sheet = null, cables }) {
  const workbook = workbookSheet(sizing, file, sheet);
  if (!workbook) return sizeText(sizing, file, cables);
  if (workbook.problem) return { problem: workbook.problem };
  return sizeSheet(sizing, workbook.cells, file.size, cables);
}

// The schedule's calculation sheet, built by the core as tubora-calc's PDF is, from the
// file's text or the rows of the workbook's sheet named `sheet` (null: the first).
async function makeSheet({ sheetTitle, file, sheet: sheetName = null, separator, cables }) {
  try {
    const sizing = await loadSizing();
    sizing.useDecimalSymbol(separator);
    const workbook = workbookSheet(sizing, file, sheetName);
    let sheet;
    if (!workbook) sheet = sizing.scheduleSheet(sheetTitle, wholeFile(file, sizing), cables);
    else if (workbook.problem) sheet = { problem: workbook.problem };
    else sheet = sizing.scheduleRowsSheet(sheetTitle, workbook.cells.batches(), cables);
    postMessage({ type: 'done', sheet });
  } catch (failure) {
    // The page words it: the core may be what failed to load here.
    postMessage({ type: 'done', sheet: { failure: `${failure.message ?? failure}` } });
  }
}

onmessage = async ({ data }) => {
  if (data.sheetTitle) {
    await makeSheet(data);
    return;
  }
  try {
    const sizing = await loadSizing();
    sizing.useDecimalSymbol(data.separator);
    const summary = size(sizing, data);
    postMessage({ type: 'done', header: sizing.scheduleCsvHeader(), summary });
  } catch (failure) {
    // The page words it: the core may be what failed to load here.
    postMessage({ type: 'done', summary: { failure: `${failure.message ?? failure}` } });
  }
};
