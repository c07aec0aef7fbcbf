// "My cables": the user's own cables with their outside diameters, read off the
// maker's datasheet or measured, kept in this browser's storage (nothing is
// uploaded). Entries are added, changed and removed here, and the list is imported
// and exported as the same CSV file tubora-calc --cables reads. Every check of an
// entry or a file is the core's; diameters are kept written with "." and shown with
// the separator in use.
import * as core from './core.js';
import { byId, download, element } from './dom.js';

const storageKey = 'tubora.cables';


let cables = [];
let changing = -1; // the index of the entry in the form, -1 when adding
let onListChange = () => {};

// The list as kept: [{ name, diameter (written with "."), note }].
export function keptCables() {
  return cables;
}

function loadKept() {
  let saved;
  try {
    saved = JSON.parse(localStorage.getItem(storageKey) ?? '[]');
  } catch {
    return [];
  }
  const isEntry = (entry) =>
    entry !== null &&
    typeof entry === 'object' &&
    ['name', 'diameter', 'note'].every((member) => typeof entry[member] === 'string');
  return Array.isArray(saved) && saved.every(isEntry) ? saved : [];
}

// Keeps the list; false when the browser would not store it (storage switched off or
// full), which the user is told: the list then lasts only as long as the page.
function keep(list, renamed = null) {
  cables = list;
  let kept = true;
  try {
    localStorage.setItem(storageKey, JSON.stringify(list));
  } catch {
    kept = false;
  }
  byId('my-cables-storage').hidden = kept;
  show();
  onListChange(renamed);
  return kept;
}

function entryItem(cable, index) {
  const item = element('li', 'my-cable');
  const name = element('span', 'my-cable-name', cable.name);
  const diameter = element('span', 'my-cable-diameter', `${core.shownDiameter(cable.diameter)} mm`);
  item.append(name, diameter);
  if (cable.note) item.append(element('span', 'my-cable-note', cable.note));
  const change = element('button', 'secondary', 'change');
  change.type = 'button';
  change.setAttribute('aria-label', `change ${cable.name}`);
  change.addEventListener('click', () => startChange(index));
  const remove = element('button', 'secondary', 'remove');
  remove.type = 'button';
  remove.setAttribute('aria-label', `remove ${cable.name}`);
  remove.addEventListener('click', () => removeEntry(index));
  const actions = element('span', 'my-cable-actions');
  actions.append(change, remove);
  item.append(actions);
  return item;
}

function show() {
  byId('my-cables-list').replaceChildren(...cables.map(entryItem));
  byId('my-cables-empty').hidden = cables.length > 0;
  byId('export-cables').disabled = cables.length === 0;
}

const entryFields = () => ({ name: byId('entry-name'), diameter: byId('entry-diameter'), note: byId('entry-note') });

function clearEntryError() {
  const message = byId('entry-error');
  message.hidden = true;
  message.textContent = '';
  for (const input of Object.values(entryFields())) {
    input.removeAttribute('aria-invalid');
    input.removeAttribute('aria-describedby');
  }
}

function resetEntryForm() {
  changing = -1;
  for (const input of Object.values(entryFields())) input.value = '';
  byId('entry-heading').textContent = 'add a cable';
  byId('save-entry').textContent = 'add';
  byId('cancel-entry').hidden = true;
  clearEntryError();
}

function startChange(index) {
  const cable = cables[index];
  const fields = entryFields();
  changing = index;
  fields.name.value = cable.name;
  fields.diameter.value = core.shownDiameter(cable.diameter);
  fields.note.value = cable.note;
  byId('entry-heading').textContent = `change ${cable.name}`;
  byId('save-entry').textContent = 'save';
  byId('cancel-entry').hidden = false;
  clearEntryError();
  fields.name.focus({ preventScroll: true });
  byId('cable-entry').scrollIntoView({ block: 'nearest' });
}

function status(text) {
  byId('my-cables-status').textContent = text;
}

function saveEntry() {
  clearEntryError();
  const fields = entryFields();
  const others = cables.filter((_, index) => index !== changing);
  const check = core.checkCableEntry(others, fields.name.value, fields.diameter.value, fields.note.value);
  if (check.problem) {
    const input = fields[check.field];
    const message = byId('entry-error');
    message.textContent = check.problem;
    message.hidden = false;
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', 'entry-error');
    input.focus();
    return;
  }
  const list = [...cables];
  let renamed = null;
  if (changing >= 0) {
    if (list[changing].name !== check.cable.name) renamed = { from: list[changing].name, to: check.cable.name };
    list[changing] = check.cable;
  } else {
    list.push(check.cable);
  }
  const added = changing < 0;
  keep(list, renamed);
  status(`${check.cable.name} ${added ? 'added to' : 'changed in'} your cables.`);
  resetEntryForm();
  fields.name.focus();
}

function removeEntry(index) {
  const [removed] = cables.splice(index, 1);
  if (changing === index) resetEntryForm();
  else if (changing > index) changing -= 1;
  keep([...cables]);
  status(`${removed.name} removed from your cables.`);
  // The focus stays in the list: on the next entry's first button, or the form.
  const buttons = byId('my-cables-list').querySelectorAll('button');
  (buttons[Math.min(index, cables.length - 1) * 2] ?? byId('entry-name')).focus();
}

function showImportProblem(text) {
  const problem = byId('import-problem');
  problem.textContent = text;
  problem.hidden = !text;
}

async function importFile(input) {
  const file = input.files[0];
  input.value = '';
  showImportProblem('');
  if (!file) return;
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (failure) {
    showImportProblem(`${file.name} could not be read: ${failure.message ?? failure}`);
    return;
  }
  const reading = core.readCableListFile(bytes);
  if (reading.problem) {
    showImportProblem(`${file.name}: ${reading.problem} Your cables are as they were.`);
    return;
  }
  const count = (n) => `${n} cable${n === 1 ? '' : 's'}`;
  if (
    cables.length > 0 &&
    !window.confirm(`Replace your ${count(cables.length)} with the ${count(reading.cables.length)} of ${file.name}?`)
  ) {
    return;
  }
  resetEntryForm();
  keep(reading.cables);
  status(`${count(reading.cables.length)} read from ${file.name}.`);
}

function exportFile() {
  download(new Blob([core.cableListFile(cables)], { type: 'text/csv' }), 'my-cables.csv');
}

// Starts the list's section. onChange(renamed) is called after every change of the
// list, with { from, to } when an entry's name was changed (else null), so that rows
// naming it can follow.
export function startMyCables(onChange) {
  onListChange = onChange;
  cables = loadKept();
  show();
  byId('save-entry').addEventListener('click', saveEntry);
  byId('cancel-entry').addEventListener('click', () => {
    resetEntryForm();
    byId('entry-name').focus();
  });
  byId('cable-entry').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName !== 'INPUT') return;
    event.preventDefault();
    saveEntry();
  });
  byId('import-cables').addEventListener('change', (event) => importFile(event.target));
  byId('export-cables').addEventListener('click', exportFile);
  for (const control of byId('my-cables').querySelectorAll('[disabled]')) control.disabled = false;
  byId('export-cables').disabled = cables.length === 0;
}

// The list's diameters with the separator now in use.
export function showWithSeparator() {
  show();
}
