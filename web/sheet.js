// The calculation sheet's print view: the title fields (kept in this browser's storage
// for the next sheet; nothing is uploaded), then the sheet as the core builds it for
// tubora-calc's PDF, laid out for print by print.css: one table whose head is the title
// block, repeated on every page; the sheet number in the page's margin. Every caption
// and text comes from the core and is set as text, never as markup.
import * as core from './core.js';
import { byId, element } from './dom.js';
import { words } from './page_words.js';
import { localItem } from './stored.js';
import { startWorkerRun } from './worker_run.js';

const storedTitle = localItem('sheet', 'title', 'tubora-sheet-title');

let texts = null;  // the core's captions, words and table columns
let source = null;  // { make(title) } for a single run, or { file, sheet, separator, cables } for a schedule (sheet: the workbook's sheet, null for a text file)
let sheetRun = null;  // the worker run building a schedule's sheet

function remembered() {
  try {
    return JSON.parse(storedTitle.get() ?? '{}') ?? {};
  } catch {
    return {};  // storage turned off or spoilt: the fields start empty
  }
}

function remember(title) {
  try {
    storedTitle.set(JSON.stringify(title));
    return true;
  } catch {
    return false;
  }
}

function today() {
  const now = new Date();
  const two = (number) => String(number).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

function buildFields() {
  const kept = remembered();
  const fields = byId('sheet-fields');
  for (const { key, caption } of texts.title) {
    const input = element('input');
    input.id = `sheet-${key}`;
    input.type = key === 'date' ? 'date' : 'text';
    input.className = 'text';
    input.autocomplete = 'off';
    input.value = typeof kept[key] === 'string' ? kept[key] : '';
    if (key === 'date' && !input.value) input.value = today();
    const label = element('label', '', caption);
    label.htmlFor = input.id;
    const field = element('div', 'sheet-field');
    field.append(label, input);
    fields.append(field);
  }
}

function titleTyped() {
  const title = {};
  for (const { key } of texts.title) title[key] = byId(`sheet-${key}`).value;
  return title;
}

function showProblem(text) {
  const problem = byId('sheet-problem');
  problem.textContent = text;
  problem.hidden = !text;
}

// The sheet number's words around the page counters of the page's margin: a CSS string
// of the core's words.
function cssString(text) {
  return `"${text.replace(/[\\"]/g, '\\$&').replace(/\n/g, '\\A ')}"`;
}

// A style sheet of its own rather than a style element, which the page's content policy
// does not let in.
let numberingSheet = null;

function numberPages() {
  if (numberingSheet) return;
  numberingSheet = new CSSStyleSheet();
  numberingSheet.replaceSync(
    `@page { @bottom-right { content: ${cssString(texts.sheetNumberBefore)} counter(page) ${cssString(
      texts.sheetNumberBetween,
    )} counter(pages); } }`,
  );
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, numberingSheet];
}

function titleBlock(sheet) {
  const block = element('div', 'sheet-title');
  const fields = element('div', 'sheet-title-fields');
  for (const field of sheet.title) {
    const cell = element('div', 'sheet-title-field');
    const value = element('span', field.writeIn ? 'sheet-title-value write-in' : 'sheet-title-value', field.text);
    cell.append(element('span', 'sheet-caption', field.caption), value);
    fields.append(cell);
  }
  block.append(fields, element('p', 'sheet-made-by', sheet.madeBy));
  return block;
}

function fullRow(columns, className, ...content) {
  const row = element('tr', className);
  const cell = element('td');
  cell.colSpan = columns;
  cell.append(...content);
  row.append(cell);
  return row;
}

function captionedRow(caption, text) {
  const row = element('tr', 'sheet-captioned');
  const head = element('th', 'sheet-label', caption);
  head.scope = 'row';
  row.append(head, element('td', '', text));
  return row;
}

// A run's drawing as the core writes it, an SVG document of numbers only, parsed as
// XML (never as the page's markup) and drawn at the size on paper the core chose.
function drawingFigure(drawing, className) {
  const figure = element('figure', className);
  if (drawing.svg) {
    const parsed = new DOMParser().parseFromString(drawing.svg, 'image/svg+xml');
    const svg = document.importNode(parsed.documentElement, true);
    svg.setAttribute('width', `${drawing.width}mm`);
    svg.setAttribute('height', `${drawing.height}mm`);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', drawing.caption);
    figure.append(svg);
  }
  figure.append(element('figcaption', '', drawing.caption));
  if (drawing.notPlaced) figure.append(element('p', 'sheet-drawing-note', drawing.notPlaced));
  return figure;
}

// The look of each kind of part of a single run's sheet; the core gives the parts, in
// print order, with their texts.
const partRows = {
  heading: ({ text }) => fullRow(2, 'sheet-heading', element('h3', '', text)),
  field: ({ caption, text }) => captionedRow(caption, text),
  answer: ({ text }) => fullRow(2, 'sheet-answer', element('p', '', text)),
  'fit-mark': ({ text }) => fullRow(2, 'sheet-answer does-not-fit', element('p', '', text)),
  // The drawing's caption and its note are the drawing's own (drawingFigure).
  drawing: (part, run) => fullRow(2, 'sheet-drawing-row', drawingFigure(run.drawing, 'sheet-drawing')),
  'drawing-note': ({ text }, run) =>
    run.drawing.svg ? [] : fullRow(2, 'sheet-line', element('p', '', text)),
  explanation: ({ text }) => fullRow(2, 'sheet-line', element('p', '', text)),
};

function singleRunBody(run) {
  return run.parts.flatMap((part) => partRows[part.kind](part, run));
}

// A table's head: the captions of the core's columns.
function columnHead(columns, className = '') {
  const head = element('tr', className);
  for (const { caption } of columns) {
    const cell = element('th', '', caption);
    cell.scope = 'col';
    head.append(cell);
  }
  return head;
}

function scheduleRow(run) {
  const row = element('tr', ['sheet-run', run.failed ? 'failed' : '', run.doesNotFit ? 'does-not-fit' : ''].join(' ').trim());
  texts.scheduleColumns.forEach(({ name }, index) => {
    row.append(element(index === 0 ? 'th' : 'td', `sheet-${name}`, run.cells[index]));
  });
  row.firstChild.scope = 'row';
  return row;
}

// The entries of the user's cable list that the sheet's sizes name: where they came from.
function listedCables(sheet, columns) {
  const table = element('table', 'sheet-cables');
  const thead = element('thead');
  thead.append(columnHead(texts.cableColumns));
  const body = element('tbody');
  for (const cells of sheet.cables) {
    const row = element('tr');
    row.append(...cells.map((text) => element('td', '', text)));
    body.append(row);
  }
  table.append(thead, body);
  return fullRow(columns, 'sheet-cables-row', element('h3', '', texts.captions.cables), table);
}

function signature(columns) {
  const { captions } = texts;
  const line = element('p', 'sheet-signature');
  line.append(
    element('span', 'sheet-caption', captions.signature),
    element('span', 'write-in sheet-signature-line'),
    element('span', 'sheet-caption', captions.signatureDate),
    element('span', 'write-in sheet-signature-date'),
  );
  return fullRow(columns, 'sheet-signature-row', line);
}

// A schedule's drawings, each with its run's id and verdict, several to a page.
function drawings(sheet, columns) {
  const grid = element('div', 'sheet-drawings');
  for (const run of sheet.runs) {
    if (!run.drawing) continue;
    const figure = drawingFigure(run.drawing, 'sheet-drawing');
    figure.prepend(element('p', run.doesNotFit ? 'sheet-drawing-title does-not-fit' : 'sheet-drawing-title', run.drawing.title));
    grid.append(figure);
  }
  const content = [element('h3', '', texts.captions.drawings)];
  if (sheet.drawingsNote) content.push(element('p', '', sheet.drawingsNote));
  return fullRow(columns, 'sheet-drawings-row', ...content, grid);
}

// The rows of each of the sheet's sections, which the core gives in print order.
const sectionRows = {
  run: (sheet) => singleRunBody(sheet.runs[0]),
  schedule: (sheet) => sheet.runs.map(scheduleRow),
  summary: (sheet, columns) => [fullRow(columns, 'sheet-summary', element('p', '', sheet.summary))],
  drawings: (sheet, columns) => [drawings(sheet, columns)],
  cables: (sheet, columns) => [listedCables(sheet, columns)],
  signature: (sheet, columns) => [signature(columns)],
};

function render(sheet) {
  const { scheduleColumns } = texts;
  const columns = sheet.isSchedule ? scheduleColumns.length : 2;
  const table = element('table', sheet.isSchedule ? 'sheet-page sheet-schedule' : 'sheet-page sheet-single');
  const colgroup = element('colgroup');
  const columnNames = sheet.isSchedule ? scheduleColumns.map(({ name }) => name) : ['label', 'text'];
  colgroup.append(...columnNames.map((name) => element('col', `sheet-col-${name}`)));
  const head = element('thead');
  head.append(fullRow(columns, 'sheet-title-row', titleBlock(sheet)));
  const body = element('tbody');
  if (sheet.isSchedule) head.append(columnHead(scheduleColumns, 'sheet-columns'));
  body.append(...sheet.sections.flatMap((name) => sectionRows[name](sheet, columns)));
  table.append(colgroup, head, body);
  numberPages();
  byId('sheet-view').replaceChildren(table);
  byId('sheet-view').hidden = false;
  document.documentElement.classList.add('sheet-ready');
}

function endWorker() {
  if (sheetRun) sheetRun.stop();
  sheetRun = null;
}

// Resolves with the sheet of the source for these title fields, or rejects with why not.
function built(title) {
  if (source.make) return Promise.resolve(source.make(title));
  endWorker();
  return new Promise((resolve, reject) => {
    sheetRun = startWorkerRun(
      { sheetTitle: title, file: source.file, sheet: source.sheet, separator: source.separator, cables: source.cables },
      {
        onEnd: (data) => {
          sheetRun = null;
          if (data.sheet.failure !== undefined) reject(new Error(core.sheetNotMadeText(data.sheet.failure)));
          else if (data.sheet.problem) reject(new Error(data.sheet.problem));
          else resolve(data.sheet);
        },
        onError: (why) => {
          sheetRun = null;
          reject(new Error(core.sheetNotMadeText(why)));
        },
      },
    );
  });
}

// No sheet on view: one that was shown stands for title fields no longer typed.
function clearView() {
  byId('sheet-view').replaceChildren();
  byId('sheet-view').hidden = true;
  document.documentElement.classList.remove('sheet-ready');
  delete document.body.dataset.sheet;
}

async function show(thenPrint) {
  const title = titleTyped();
  const problem = core.sheetTitleProblem(title);
  showProblem(problem);
  if (problem) {
    clearView();
    return;
  }
  const kept = remember(title);
  byId('sheet-status').textContent = source.make ? '' : words.makingSheet;
  let sheet;
  try {
    sheet = await built(title);
  } catch (failure) {
    byId('sheet-status').textContent = '';
    showProblem(failure.message ?? String(failure));
    clearView();
    return;
  }
  render(sheet);
  byId('sheet-status').textContent = kept ? '' : words.titleNotKept;
  document.body.dataset.sheet = 'shown';
  if (thenPrint) window.print();
}

function close() {
  endWorker();
  byId('sheet').hidden = true;
  clearView();
}

// Opens the title fields for a sheet of `from`: { make(title) } giving a single run's
// sheet, or { file, separator } of a schedule.
export function openSheet(from) {
  close();
  source = from;
  byId('sheet').hidden = false;
  showProblem('');
  byId('sheet-status').textContent = '';
  byId(`sheet-${texts.title[0].key}`).focus();
}

export function startSheet() {
  texts = core.sheetTexts();
  buildFields();
  byId('show-sheet').addEventListener('click', () => show(false));
  byId('print-sheet').addEventListener('click', () => show(true));
  byId('close-sheet').addEventListener('click', close);
}
