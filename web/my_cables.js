// "My cables": the user's own cables with their outside diameters, read off the
// maker's datasheet or measured, kept in this browser's storage (nothing is
// uploaded). Entries are added, changed and removed here, and the list is imported
// and exported as the same CSV file tubora-calc --cables reads. Every check of an
// entry or a file is the core's; diameters are kept written with "." and shown with
// the separator in use.
//
// Storage is the one list for every tab of the site: each change is made to the list
// as storage holds it at that moment (read, change, write), and a change made in
// another tab comes in through the `storage` event. A list is kept whole or not at
// all. The list is shown a page at a time, found by a search of names and notes, so
// that a list of a hundred thousand entries costs no more on screen than a short one.
import * as core from './core.js';
import { byId, download, element } from './dom.js';
import { words } from './page_words.js';
import { sayStorageKeepsNothing, storageKeeps } from './storage_notice.js';
import { earlierLocalItem, localItem } from './stored.js';
import { shownUserText, userTextElement } from './user_text.js';
import { openWorkbook } from './workbook.js';

// The kept list: the text of a JSON array of [name, diameter (written with "."),
// note], the form the core reads (web/bridge/kept_cables_json.h), short enough for a list of
// a hundred thousand entries to fit in the browser's storage.
const keptItem = localItem('cables', 'kept');
// Where earlier versions kept it, as a JSON array of { name, diameter, note }.
const earlierItem = earlierLocalItem('tubora.cables');
// Where a kept list that cannot be used at start is set aside, for the user to export.
const setAsideItem = localItem('cables', 'set-aside');
// The last renaming, written before the list, so that other tabs' rows can follow it.
const renamedItem = localItem('cables', 'renamed');
const pageSize = 50;

let cables = []; // the list on screen: [{ name, diameter (written with "."), note }]
let cablesText = '[]'; // `cables` in the kept form
let keptText = null; // the stored text `cables` was read from or written as
let keeping = true; // false when storage keeps nothing: the list lives in the page
let changingName = null; // the name of the entry in the form, null when adding
let pageStart = 0;
let pageNames = []; // the names of the entries on the page shown
let onListChange = () => {};

// The list as kept: [{ name, diameter (written with "."), note }].
export function keptCables() {
  return cables;
}

// The same in the kept form, for the core.
export function keptCablesText() {
  return cablesText;
}

const isText = (value) => typeof value === 'string';

// The list a kept text holds: [] for none, null when it is not a list of entries.
function listOf(text) {
  if (text === null) return [];
  try {
    const entries = JSON.parse(text);
    if (!Array.isArray(entries) || !entries.every((entry) => Array.isArray(entry) && entry.length === 3 && entry.every(isText))) return null;
    return entries.map(([name, diameter, note]) => ({ name, diameter, note }));
  } catch {
    return null;
  }
}

const textOf = (list) => JSON.stringify(list.map((cable) => [cable.name, cable.diameter, cable.note]));

// The kept text of a list as earlier versions kept it; null when it is not one.
function earlierText(text) {
  try {
    const list = JSON.parse(text);
    const isEntry = (entry) =>
      entry !== null && typeof entry === 'object' && ['name', 'diameter', 'note'].every((member) => isText(entry[member]));
    return Array.isArray(list) && list.every(isEntry) ? textOf(list) : null;
  } catch {
    return null;
  }
}

function storedText() {
  try {
    return keptItem.get();
  } catch {
    return null;
  }
}

// The list as storage holds it now, taken onto the screen when another tab changed it.
function latest() {
  if (keeping) takeStored();
  return cables;
}

// Writes the list; false when storage refuses it (full), and then nothing changed.
function write(text, renamed) {
  if (!keeping) return true;
  try {
    if (renamed) renamedItem.set(JSON.stringify(renamed));
    keptItem.set(text);
  } catch {
    return false;
  }
  keptText = text;
  return true;
}

// Makes `list` the list on screen and in storage; false when storage has no room for
// it, and then the list stays as it was.
function commit(list, renamed = null, text = textOf(list)) {
  if (!write(text, renamed)) return false;
  cables = list;
  cablesText = text;
  show();
  onListChange(renamed);
  return true;
}

function adopt(list, text, renamed = null) {
  cables = list;
  cablesText = text ?? '[]';
  keptText = text;
  show();
  onListChange(renamed);
}

// A change made in another tab, taken onto the screen: the list, and the rows naming
// an entry it renamed.
function takeStored() {
  const text = storedText();
  if (text === keptText) return;
  const list = listOf(text);
  if (list === null) return;
  let renamed = null;
  try {
    renamed = JSON.parse(renamedItem.get() ?? 'null');
  } catch {
    renamed = null;
  }
  const had = (names, name) => names.some((cable) => cable.name === name);
  const followed =
    renamed !== null &&
    typeof renamed === 'object' &&
    isText(renamed.from) &&
    isText(renamed.to) &&
    had(cables, renamed.from) &&
    !had(list, renamed.from) &&
    had(list, renamed.to);
  if (followed && changingName === renamed.from) changingName = renamed.to;
  adopt(list, text, followed ? { from: renamed.from, to: renamed.to } : null);
}

// The entries the search finds: their places in the list, or null for every entry.
function found() {
  const query = byId('my-cables-search').value.trim().toLowerCase();
  if (!query) return { query, places: null };
  const places = [];
  cables.forEach((cable, place) => {
    if (cable.name.toLowerCase().includes(query) || cable.note.toLowerCase().includes(query)) places.push(place);
  });
  return { query, places };
}

function entryItem(cable) {
  const item = element('li', 'my-cable');
  const shownName = shownUserText(cable.name);
  const diameter = element('span', 'my-cable-diameter', core.listedDiameterText(core.shownDiameter(cable.diameter)));
  item.append(userTextElement(cable.name, 'my-cable-name'), diameter);
  if (cable.note) item.append(userTextElement(cable.note, 'my-cable-note'));
  const change = element('button', 'secondary', words.changeEntry);
  change.type = 'button';
  change.setAttribute('aria-label', core.changeEntryName(shownName));
  change.addEventListener('click', () => startChange(cable.name));
  const remove = element('button', 'secondary', words.removeEntry);
  remove.type = 'button';
  remove.setAttribute('aria-label', core.removeEntryName(shownName));
  remove.addEventListener('click', () => removeEntry(cable.name));
  const actions = element('span', 'my-cable-actions');
  actions.append(change, remove);
  item.append(actions);
  return item;
}

// The page of the list that holds pageStart, among the entries the search finds.
function show() {
  const { query, places } = found();
  const total = places ? places.length : cables.length;
  if (pageStart >= total) pageStart = Math.max(0, total - pageSize);
  pageStart -= pageStart % pageSize;
  const onPage = places ? places.slice(pageStart, pageStart + pageSize).map((place) => cables[place]) : cables.slice(pageStart, pageStart + pageSize);
  pageNames = onPage.map((cable) => cable.name);
  const items = document.createDocumentFragment();
  for (const cable of onPage) items.append(entryItem(cable));
  byId('my-cables-list').replaceChildren(items);
  const empty = byId('my-cables-empty');
  empty.textContent = cables.length === 0 ? words.emptyList : words.nothingFound;
  empty.hidden = onPage.length > 0;
  const pages = byId('my-cables-pages');
  pages.hidden = total <= pageSize;
  byId('my-cables-page').textContent = core.listPageText(pageStart + 1, pageStart + onPage.length, total, cables.length, Boolean(query));
  byId('my-cables-previous').disabled = pageStart === 0;
  byId('my-cables-next').disabled = pageStart + pageSize >= total;
  byId('export-cables').disabled = cables.length === 0;
}

// Shows the page that holds the entry of that name, the search cleared if it hides it.
function showEntry(name) {
  const { places } = found();
  let place = places ? places.findIndex((at) => cables[at].name === name) : -1;
  if (place < 0) {
    byId('my-cables-search').value = '';
    place = cables.findIndex((cable) => cable.name === name);
  }
  pageStart = Math.max(0, place);
  show();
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

function showEntryError(text, input) {
  const message = byId('entry-error');
  message.textContent = text;
  message.hidden = false;
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', 'entry-error');
  input.focus();
}

function resetEntryForm() {
  changingName = null;
  for (const input of Object.values(entryFields())) input.value = '';
  byId('entry-heading').textContent = words.addEntryHeading;
  byId('save-entry').textContent = words.addEntry;
  byId('cancel-entry').hidden = true;
  clearEntryError();
}

function startChange(name) {
  const cable = latest().find((entry) => entry.name === name);
  if (!cable) return;
  const fields = entryFields();
  changingName = name;
  fields.name.value = cable.name;
  fields.diameter.value = core.shownDiameter(cable.diameter);
  fields.note.value = cable.note;
  byId('entry-heading').replaceChildren(words.changingEntry, userTextElement(cable.name));
  byId('save-entry').textContent = words.saveEntry;
  byId('cancel-entry').hidden = false;
  clearEntryError();
  fields.name.focus({ preventScroll: true });
  byId('cable-entry').scrollIntoView({ block: 'nearest' });
}

// A status naming an entry: the name isolated and shortened, the words around it.
// The entry's name and what became of it (see core.entryChangeWords).
function status(name, change) {
  byId('my-cables-status').replaceChildren('', userTextElement(name), core.entryChangeWords(change));
}

function saveEntry() {
  clearEntryError();
  const fields = entryFields();
  const list = [...latest()];
  // The entry being changed is found by its name: another tab may have moved it.
  const place = changingName === null ? -1 : list.findIndex((cable) => cable.name === changingName);
  const others = place < 0 ? cablesText : textOf(list.filter((_, at) => at !== place));
  const check = core.checkCableEntry(others, fields.name.value, fields.diameter.value, fields.note.value);
  if (check.problem) {
    showEntryError(shownUserText(check.problem), fields[check.field]);
    return;
  }
  let renamed = null;
  if (place >= 0) {
    if (list[place].name !== check.cable.name) renamed = { from: list[place].name, to: check.cable.name };
    list[place] = check.cable;
  } else {
    list.push(check.cable);
  }
  const gone = changingName !== null && place < 0;
  // An entry added is written at the end of the kept text as the core writes it, so
  // that the core knows the list it checks the next entry against.
  const added = place < 0 ? `${cablesText.slice(0, -1)}${cablesText === '[]' ? '' : ','}${check.keptEntry}]` : undefined;
  if (!commit(list, renamed, added)) {
    showEntryError(core.listNotKeptText(), fields.name);
    return;
  }
  showEntry(check.cable.name);
  if (gone) status(check.cable.name, 'added-again');
  else status(check.cable.name, place >= 0 ? 'changed' : 'added');
  resetEntryForm();
  fields.name.focus();
}

function removeEntry(name) {
  const base = latest();
  const place = base.findIndex((cable) => cable.name === name);
  const onPage = pageNames.indexOf(name);
  if (place >= 0 && !commit(base.filter((_, at) => at !== place))) {
    byId('my-cables-status').textContent = core.listNotKeptText();
    return;
  }
  if (changingName === name) resetEntryForm();
  status(name, 'removed');
  // The focus stays in the list: on the next entry's first button, or the form.
  const items = byId('my-cables-list').children;
  const next = items[Math.min(Math.max(onPage, 0), items.length - 1)];
  (next?.querySelector('button') ?? byId('entry-name')).focus();
}

function showImportProblem(text) {
  const problem = byId('import-problem');
  problem.textContent = text;
  problem.hidden = !text;
}

// A list file's bytes as the core reads them: a workbook's first sheet, or the text.
// A workbook refused throws, its reason the message.
function readList(bytes) {
  const workbook = openWorkbook(bytes, core.workbook);
  if (workbook.refusal) throw new Error(workbook.refusal);
  if (!workbook.sheets) return core.readCableListFile(bytes);
  const sheet = workbook.read(workbook.sheets[0]);
  if (sheet.refusal) throw new Error(sheet.refusal);
  return core.readCableListSheet(sheet.cells.batches());
}

async function importFile(input) {
  const file = input.files[0];
  input.value = '';
  showImportProblem('');
  if (!file) return;
  const fileName = shownUserText(file.name);
  let reading;
  try {
    reading = readList(new Uint8Array(await file.arrayBuffer()));
  } catch (failure) {
    showImportProblem(core.listFileUnreadText(fileName, `${failure.message ?? failure}`));
    return;
  }
  if (reading.problem) {
    showImportProblem(core.listFileProblemText(fileName, shownUserText(reading.problem)));
    return;
  }
  // The list is taken in a task of its own: the page answers the user in between.
  await new Promise((resolve) => setTimeout(resolve, 0));
  const base = latest();
  const read = listOf(reading.cables);
  if (base.length > 0 && !window.confirm(core.replaceListQuestion(base.length, read.length, fileName))) {
    return;
  }
  if (!commit(read, null, reading.cables)) {
    showImportProblem(core.listFileTooLargeText(fileName, read.length));
    return;
  }
  resetEntryForm();
  byId('my-cables-search').value = '';
  pageStart = 0;
  show();
  byId('my-cables-status').textContent = core.listImportedText(read.length, fileName);
}

function exportFile() {
  latest();
  download(new Blob([core.cableListFile(cablesText)], { type: 'text/csv' }), words.listFileName);
}

// A kept list that cannot be used (spoilt, written by something else, or holding an
// entry the core refuses) is moved aside, so that the page starts with an empty list
// and the user can still export what storage held.
function setAside(text, reason = '') {
  try {
    keptItem.remove();
    earlierItem.remove();
    setAsideItem.set(text);
  } catch {
    // Kept in the page for export even when storage will not take it back.
  }
  showSetAside(text, reason);
}

function showSetAside(text, reason = '') {
  const notice = byId('set-aside');
  notice.hidden = false;
  byId('set-aside-reason').textContent = shownUserText(reason);
  byId('set-aside-reason').hidden = !reason;
  byId('export-set-aside').onclick = () => download(new Blob([text], { type: 'text/plain' }), words.setAsideFileName);
  byId('discard-set-aside').onclick = () => {
    try {
      setAsideItem.remove();
    } catch {
      // Storage turned off: there is nothing kept to discard.
    }
    notice.hidden = true;
    byId('entry-name').focus();
  };
}

// A list kept by an earlier version, moved in its kept text to where this version
// keeps it.
function moveFromEarlier(text, earlier) {
  if (!keeping) return;
  try {
    // The short form takes less room than the earlier one: removed first, it fits.
    earlierItem.remove();
    keptItem.set(text);
  } catch {
    try {
      earlierItem.set(earlier);
    } catch {
      // Still in the page, and exported from there.
    }
    keeping = false;
    sayStorageKeepsNothing();
    byId('my-cables-storage').hidden = false;
  }
}

// The kept list at start; whatever storage holds, the page starts.
function loadKept() {
  keeping = storageKeeps();
  if (!keeping) {
    sayStorageKeepsNothing();
    byId('my-cables-storage').hidden = false;
  }
  let stored;
  let earlier;
  try {
    stored = keptItem.get();
    earlier = earlierItem.get();
    const aside = setAsideItem.get();
    if (aside !== null) showSetAside(aside);
  } catch {
    return;
  }
  const fromEarlier = stored === null && earlier !== null;
  const text = fromEarlier ? earlierText(earlier) : stored;
  const list = text === null && fromEarlier ? null : listOf(text);
  let problem = '';
  try {
    if (list !== null) problem = core.keptListProblem(text ?? '[]');
  } catch (failure) {
    problem = `${failure.message ?? failure}`;
  }
  if (list === null || problem) {
    setAside(fromEarlier ? earlier : stored, problem);
    return;
  }
  if (fromEarlier) moveFromEarlier(text, earlier);
  cables = list;
  cablesText = text ?? '[]';
  keptText = text;
}

// Starts the list's section. onChange(renamed) is called after every change of the
// list, with { from, to } when an entry's name was changed (else null), so that rows
// naming it can follow.
export function startMyCables(onChange) {
  onListChange = onChange;
  loadKept();
  show();
  window.addEventListener('storage', (event) => {
    if (keeping && (event.key === keptItem.key || event.key === null)) takeStored();
  });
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
  byId('my-cables-search').addEventListener('input', () => {
    pageStart = 0;
    show();
  });
  byId('my-cables-previous').addEventListener('click', () => {
    pageStart = Math.max(0, pageStart - pageSize);
    show();
  });
  byId('my-cables-next').addEventListener('click', () => {
    pageStart += pageSize;
    show();
  });
  byId('import-cables').addEventListener('change', (event) => importFile(event.target));
  byId('export-cables').addEventListener('click', exportFile);
  for (const control of byId('my-cables').querySelectorAll('[disabled]')) control.disabled = false;
  show();
}

// The list's diameters with the separator now in use.
export function showWithSeparator() {
  show();
}
