// A whole schedule: the CSV file or workbook the user opens is read and sized in the
// browser by the schedule worker (nothing is uploaded; a workbook's sheet is chosen by
// name when it has several), with progress and a way to stop; its runs are listed in a
// table a page at a time with failed lines marked, and saved as the very CSV that the
// table shows, which is what `tubora-calc schedule` writes, or as the workbook it
// writes.
import * as core from './core.js';
import { byId, download, element } from './dom.js';
import { shortText } from './display_text.js';
import { keptCablesText } from './my_cables.js';
import { ScheduleResults } from './schedule_results.js';
import { openSheet } from './sheet.js';
import { startWorkerRun } from './worker_run.js';


// The table's columns: those of tubora-calc's CSV output, in its order (the first
// names the run).
let columns = [];

// A long schedule is shown a page at a time: laying out ten thousand table rows at
// once keeps a phone busy for seconds.
const pageRuns = 500;

const workbookType = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

let sizingRun = null;  // the worker run sizing the schedule being opened
let savingRun = null;  // the worker run writing the results workbook of the schedule on view
let book = null;  // the file of the workbook on view, whose sheet may be chosen
let opening = '';  // the name of that schedule
// { name, sheet, separator, header, results } of the schedule on view; sheet: the
// workbook's sheet sized, null for a text file.
let opened = null;
let shown = 0;  // how many of the listed runs the table holds

// The table's own roles are written out: the cards of a phone lay the table out as
// blocks, which would otherwise lose them.
function cell(tag, text, column, role) {
  const made = document.createElement(tag);
  made.setAttribute('role', role);
  made.textContent = shortText(text);
  made.dataset.label = column;
  return made;
}

function tableRow(fields, failed) {
  const row = document.createElement('tr');
  row.setAttribute('role', 'row');
  if (failed) row.className = 'failed';
  const id = cell('th', fields[0] ?? '', columns[0], 'rowheader');
  id.scope = 'row';
  // The id is the user's text alone: set apart, whatever direction it is written in.
  id.replaceChildren(element('bdi', '', id.textContent));
  row.append(id);
  columns.slice(1).forEach((column, index) => row.append(cell('td', fields[index + 1] ?? '', column, 'cell')));
  return row;
}

// The runs listed: all of them, or only the failed ones.
function listing() {
  const { results } = opened;
  if (byId('failed-only').checked) {
    const failed = results.failedRuns();
    return { length: failed.length, run: (k) => failed[k] };
  }
  return { length: results.runCount, run: (k) => k };
}

// Adds the next page of runs to the table, or shows the first page anew. The pages are
// read from the results one after another, so that quick clicks keep their order; a
// page read for a schedule no longer on view is dropped.
let listed = Promise.resolve();

function showMore(fromStart) {
  listed = listed.then(() => showPage(fromStart ? 0 : shown)).catch((failure) => {
    showProblem(core.resultsNotShownText(`${failure.message ?? failure}`));
  });
  return listed;
}

async function showPage(from) {
  const shownFor = opened;
  if (!shownFor) return;
  const list = listing();
  const last = Math.min(list.length, from + pageRuns);
  const runs = [];
  for (let k = from; k < last; ++k) runs.push(list.run(k));
  const lines = runs.length > 0 ? await shownFor.results.lines(runs) : null;
  if (opened !== shownFor) return;
  const records = lines ? core.scheduleFields(lines) : [];
  const body = byId('schedule-rows');
  if (from === 0) body.replaceChildren();
  body.append(...records.map((fields, index) => tableRow(fields, shownFor.results.failed(runs[index]))));
  shown = last;
  const more = byId('more-runs');
  more.hidden = shown === list.length;
  more.textContent = core.moreRunsText(Math.min(pageRuns, list.length - shown), list.length - shown);
}

function save() {
  download(opened.results.blob(opened.header), core.resultsFileName(opened.name));
}

// The same results as a workbook, written by the core in a worker from that very CSV:
// the bytes tubora-calc writes for the schedule. A schedule closed meanwhile drops it.
function saveWorkbook() {
  const saving = opened;
  const button = byId('save-results-workbook');
  button.disabled = true;
  const done = () => {
    savingRun = null;
    button.disabled = false;
  };
  savingRun = startWorkerRun(
    { csv: saving.results.blob(saving.header), separator: saving.separator },
    {
      script: 'results_workbook_worker.js',
      onEnd: (data) => {
        done();
        if (data.failure !== undefined) {
          showProblem(core.resultsWorkbookNotMadeText(data.failure));
          return;
        }
        download(new Blob([data.bytes], { type: workbookType }), core.resultsWorkbookFileName(saving.name));
      },
      onError: (why) => {
        done();
        showProblem(core.resultsWorkbookNotMadeText(why));
      },
    },
  );
}

function endSaving() {
  if (savingRun) savingRun.stop();
  savingRun = null;
  byId('save-results-workbook').disabled = false;
}

// A schedule sized with another symbol than the one now chosen keeps its answers; the
// note says how to have it sized again.
function noteSymbol() {
  const note = byId('schedule-note');
  const now = core.decimalSeparator();
  note.hidden = !opened || opened.separator === now;
  if (opened) note.textContent = core.separatorChangedNote(now);
}

function showProgress(name, size, runs, read) {
  const bar = byId('schedule-progress-bar');
  bar.max = Math.max(size, 1);
  bar.value = read;
  const text = core.sizingProgressText(runs, read, size);
  bar.setAttribute('aria-valuetext', text);
  byId('schedule-progress-label').textContent = core.sizingLabel(name);
  byId('schedule-progress-text').textContent = text;
  byId('schedule-progress').hidden = false;
}

function endWorker() {
  if (sizingRun) sizingRun.stop();
  sizingRun = null;
  // A keyboard user on "stop" would otherwise be left on a hidden button.
  const stopFocused = document.activeElement === byId('stop-sizing');
  byId('schedule-progress').hidden = true;
  if (stopFocused) byId('schedule-file').focus();
}

function clearSchedule() {
  endWorker();
  endSaving();
  const input = byId('schedule-file');
  byId('schedule-problem').hidden = true;
  byId('schedule-status').textContent = '';
  input.removeAttribute('aria-invalid');
  input.removeAttribute('aria-describedby');
  byId('schedule-results').hidden = true;
  byId('schedule-rows').replaceChildren();
  opened = null;
  noteSymbol();
}

function showProblem(text) {
  const problem = byId('schedule-problem');
  const input = byId('schedule-file');
  problem.textContent = shortText(text);
  problem.hidden = false;
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', problem.id);
}

function showSized(sizing, sized) {
  opened = sizing;
  byId('failed-only').checked = false;
  showMore(true);
  byId('schedule-summary').textContent = core.sizedScheduleText(sizing.name, sized, sizing.separator);
  byId('schedule-results').hidden = false;
  noteSymbol();
}

function offerSheets(sheets, chosen) {
  const choice = byId('schedule-sheet');
  choice.replaceChildren(...sheets.map((name) => new Option(name, name)));
  choice.value = chosen;
  byId('schedule-sheet-choice').hidden = sheets.length < 2;
}

// Sizes a schedule in the worker, which reads the file: a text file, or the sheet named
// `sheet` of a workbook (null: its first, and its sheets are offered).
function size(file, sheet = null) {
  // The user's list as it is now sizes the schedule, and its sheet too.
  const sizing = { file, name: file.name, sheet, separator: core.decimalSeparator(), cables: keptCablesText(), header: '', results: new ScheduleResults() };
  let runs = 0;
  opening = file.name;
  const request = { file, sheet, separator: sizing.separator, cables: sizing.cables };
  sizingRun = startWorkerRun(request, {
    onProgress: (data) => {
      if (data.type === 'sheets') {
        sizing.sheet = data.chosen;
        book = file;
        if (sheet === null) offerSheets(data.names, data.chosen);
        return;
      }
      if (data.type === 'block') {
        sizing.results.add(data.block);
        runs = data.runs;
      }
      showProgress(file.name, file.size, runs, data.read);
    },
    onEnd: (data) => {
      endWorker();
      if (data.summary.failure !== undefined) {
        showProblem(core.scheduleNotSizedText(data.summary.failure));
        return;
      }
      if (data.summary.problem) {
        showProblem(data.summary.problem);
        return;
      }
      sizing.header = data.header;
      showSized(sizing, data.summary);
    },
    onError: (why) => {
      endWorker();
      showProblem(core.scheduleNotSizedText(why));
    },
  });
  showProgress(file.name, file.size, 0, 0);
}

function open(file) {
  clearSchedule();
  book = null;
  byId('schedule-sheet-choice').hidden = true;
  if (file) size(file);
}

function stop() {
  const name = opening;
  clearSchedule();
  byId('schedule-status').textContent = core.sizingStoppedText(name);
  byId('schedule-file').focus();
}

function buildHead() {
  const cols = columns.map((column) => {
    const col = document.createElement('col');
    col.className = column;
    return col;
  });
  byId('schedule-columns').replaceChildren(...cols);
  byId('schedule-head').replaceChildren(
    ...columns.map((column) => {
      const heading = document.createElement('th');
      heading.setAttribute('role', 'columnheader');
      heading.textContent = column;
      heading.scope = 'col';
      return heading;
    }),
  );
}

export function startSchedule(scheduleColumns) {
  columns = scheduleColumns;
  buildHead();
  const input = byId('schedule-file');
  input.addEventListener('change', () => open(input.files[0]));
  // A file chosen while the rules were loading is sized now, not passed over.
  if (input.files.length > 0) open(input.files[0]);
  byId('save-results').addEventListener('click', save);
  byId('save-results-workbook').addEventListener('click', saveWorkbook);
  byId('sheet-for-schedule').addEventListener('click', () =>
    openSheet({ file: opened.file, sheet: opened.sheet, separator: opened.separator, cables: opened.cables }),
  );
  byId('stop-sizing').addEventListener('click', stop);
  byId('schedule-sheet').addEventListener('change', (event) => {
    clearSchedule();
    size(book, event.target.value);
  });
  byId('failed-only').addEventListener('change', () => showMore(true));
  byId('more-runs').addEventListener('click', () => showMore(false));
  byId('decimal-symbol').addEventListener('change', noteSymbol);
}
