// A whole schedule: the CSV file the user opens is sized in the browser (nothing is
// uploaded), its runs are listed in a table with failed lines marked, and the
// results are saved as the CSV that `tubora-calc schedule` writes.
import { sizeSchedule, scheduleCsv } from './core.js';

const byId = (id) => document.getElementById(id);

// The table's columns: those of tubora-calc's CSV output, in its order (the first
// names the run).
let columns = [];

// A long schedule is shown a page at a time: laying out ten thousand table rows at
// once keeps a phone busy for seconds.
const pageRuns = 500;

let opened = null;  // { name, bytes, runs } of the schedule on view
let shown = 0;  // how many of the listed runs the table holds

function cell(tag, text) {
  const made = document.createElement(tag);
  made.textContent = text;
  return made;
}

function tableRow(run) {
  const row = document.createElement('tr');
  if (run.status === 'failed') row.className = 'failed';
  const id = cell('th', run.id ?? '');
  id.scope = 'row';
  row.append(id);
  for (const column of columns.slice(1)) row.append(cell('td', run[column] ?? ''));
  return row;
}

function listedRuns() {
  const failedOnly = byId('failed-only').checked;
  return failedOnly ? opened.runs.filter((run) => run.status === 'failed') : opened.runs;
}

// Adds the next page of runs to the table (the first page after `from` = 0).
function showMore(from) {
  const body = byId('schedule-rows');
  const listed = listedRuns();
  if (from === 0) body.replaceChildren();
  shown = Math.min(listed.length, from + pageRuns);
  body.append(...listed.slice(from, shown).map(tableRow));
  const more = byId('more-runs');
  more.hidden = shown === listed.length;
  more.textContent = `show ${Math.min(pageRuns, listed.length - shown)} more of ${listed.length - shown}`;
}

function resultsName(name) {
  const stem = name.replace(/\.csv$/i, '');
  return `${stem}-results.csv`;
}

function save() {
  const blob = new Blob([scheduleCsv(opened.bytes)], { type: 'text/csv' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = resultsName(opened.name);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

const counted = (count, what) => `${count} ${what}${count === 1 ? '' : 's'}`;

function summary(name, sized) {
  let text = `${name}: ${counted(sized.runCount, 'run')}, ${sized.failedRuns} failed`;
  if (sized.unansweredLines > 0) text += `, ${counted(sized.unansweredLines, 'line')} unanswered`;
  return text;
}

async function open(file) {
  const problem = byId('schedule-problem');
  const input = byId('schedule-file');
  problem.hidden = true;
  input.removeAttribute('aria-invalid');
  input.removeAttribute('aria-describedby');
  byId('schedule-results').hidden = true;
  opened = null;
  if (!file) return;
  const showProblem = (text) => {
    problem.textContent = text;
    problem.hidden = false;
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', problem.id);
  };
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (failure) {
    // The file can vanish or change between choosing and reading it.
    showProblem(`The schedule cannot be read: ${failure.message ?? failure}`);
    return;
  }
  const sized = sizeSchedule(bytes);
  if (sized.problem) {
    showProblem(sized.problem);
    return;
  }
  opened = { name: file.name, bytes, runs: sized.runs };
  showMore(0);
  byId('schedule-summary').textContent = summary(file.name, sized);
  byId('schedule-results').hidden = false;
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
      const heading = cell('th', column);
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
  byId('save-results').addEventListener('click', save);
  byId('failed-only').addEventListener('change', () => showMore(0));
  byId('more-runs').addEventListener('click', () => showMore(shown));
}
