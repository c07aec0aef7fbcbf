// The cable method's rows: for each, how its size is given ("area in mm²", "outside
// diameter in mm", or a cable from the user's list), the size or the chosen cable,
// and the number of cables; and beside an area below any whole cable's, a hint with a
// way to give the diameter instead. Whether an area gets the hint is the core's
// answer; the row is still sized as typed.
import * as core from './core.js';
import { byId, element } from './dom.js';
import { words } from './page_words.js';
import { userTextElement } from './user_text.js';

const cableRows = byId('cable-rows');

// The forms a size can be given in, as the core names them, with their captions.
const sizeForms = words.sizeForms.map(({ name, caption }) => ({ value: name, caption }));

let rulesLoaded = false;
let hintText = '';
let hintAction = '';
let listedNames = [];

// A text field for a number: the number keypad on phones, while every text the
// rules read ("$1F", "1e3", a sign) can still be typed.
export function asNumberField(input) {
  input.type = 'text';
  input.classList.add('number');
  input.setAttribute('inputmode', 'decimal');
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('enterkeyhint', 'go');
  return input;
}

function numberField(id) {
  const input = asNumberField(element('input'));
  input.id = id;
  return input;
}

export function errorFor(input) {
  const message = element('p', 'field-error');
  message.id = `${input.id}-error`;
  message.hidden = true;
  return message;
}

// The parts of a row, by what they are.
function partsOf(line) {
  return {
    givenAs: line.querySelector('select.size-given-as'),
    size: line.querySelector('input.cable-size'),
    entry: line.querySelector('select.cable-entry'),
    number: line.querySelector('input.cable-number'),
    chosenName: line.querySelector('.chosen-name'),
    hint: line.querySelector('.size-hint'),
  };
}

const lines = () => [...cableRows.children];

// The names the core gives the row numbered `row` (from 1) and its fields. A row made
// before the rules have loaded is named once they have, as the count fields are.
function nameRow(line, row) {
  const names = core.cableRowNames(row);
  const parts = partsOf(line);
  line.setAttribute('aria-label', names.row);
  parts.givenAs.setAttribute('aria-label', names.givenAs);
  parts.size.setAttribute('aria-label', names.size);
  parts.entry.setAttribute('aria-label', names.entry);
  parts.number.setAttribute('aria-label', names.number);
}

// The field the row's size is in: the size text or the choice of a listed cable.
export function sizeFieldOf(line) {
  const parts = partsOf(line);
  return parts.givenAs.value === 'list' ? parts.entry : parts.size;
}

// The choice of a listed cable: every name of the list, and a name chosen before that
// is no longer listed, marked so, so that the row is not silently left out. A list can
// hold a hundred thousand names: a choice not on view holds only the name chosen, and
// the names are filled in when it is shown or used. Its listVersion names the version
// of the list whose names it holds.
let listVersion = 0;
// The most names a change of the list may add or drop for a choice on view to follow
// it at once; a larger change (a list imported, or changed in another tab) is filled
// in when the choice is next used.
const namesFollowedAtOnce = 100;

// Whether the list's names have come: before that, no name chosen is known to be gone.
const listKnown = () => listVersion > 0;

function fillEntryChoice(entry, chosen, withNames = !entry.hidden) {
  const options = document.createDocumentFragment();
  options.append(new Option(words.chooseCable, ''));
  for (const name of withNames ? listedNames : []) options.append(new Option(name, name));
  if (chosen && listKnown() && !listedNames.includes(chosen)) options.append(new Option(core.notListedChoiceText(chosen), chosen));
  else if (chosen && !(withNames && listKnown())) options.append(new Option(chosen, chosen));
  entry.replaceChildren(options);
  entry.value = chosen;
  entry.dataset.listVersion = withNames ? String(listVersion) : '';
}

// A choice that holds the names `before` made to hold those of the list now, by
// replacing only the names between the start and the end the two have in common;
// false when more differ than a choice follows at once.
function followNames(entry, before, chosen) {
  const after = listedNames;
  const shorter = Math.min(before.length, after.length);
  let start = 0;
  while (start < shorter && before[start] === after[start]) start += 1;
  let end = 0;
  while (end < shorter - start && before[before.length - 1 - end] === after[after.length - 1 - end]) end += 1;
  const dropped = before.length - start - end;
  const added = after.slice(start, after.length - end);
  if (dropped + added.length > namesFollowedAtOnce) return false;
  const { options } = entry;
  while (options.length > before.length + 1) options[options.length - 1].remove();
  for (let count = 0; count < dropped; count += 1) options[start + 1].remove();
  const names = document.createDocumentFragment();
  for (const name of added) names.append(new Option(name, name));
  entry.insertBefore(names, options[start + 1] ?? null);
  if (chosen && !listedNames.includes(chosen)) entry.append(new Option(core.notListedChoiceText(chosen), chosen));
  entry.value = chosen;
  entry.dataset.listVersion = String(listVersion);
  return true;
}

function fillForUse(entry) {
  if (entry.dataset.listVersion !== String(listVersion)) fillEntryChoice(entry, entry.value, true);
}

// The chosen cable's whole name under the choice, which a phone cuts short: entries
// that differ late in their names are told apart there.
function showChosenName(line) {
  // Before the rules have loaded there is nothing to write it with: useListedNames shows it.
  if (!rulesLoaded) return;
  const parts = partsOf(line);
  const name = parts.givenAs.value === 'list' ? parts.entry.value : '';
  parts.chosenName.replaceChildren(userTextElement(name));
  parts.chosenName.hidden = !name;
}

// Shows the size field of the row's form, and the hint when it applies.
function showForm(line) {
  const parts = partsOf(line);
  const listed = parts.givenAs.value === 'list';
  parts.size.hidden = listed;
  parts.entry.hidden = !listed;
  if (listed) fillForUse(parts.entry);
  showChosenName(line);
  updateHint(line);
}

// The field's description: its hint and the message about it (the field's own unless
// another is given), those of them on view.
export function describe(input, message = byId(`${input.id}-error`)) {
  const ids = [byId(`${input.id}-hint`), message].filter((part) => part && !part.hidden).map((part) => part.id);
  if (ids.length > 0) input.setAttribute('aria-describedby', ids.join(' '));
  else input.removeAttribute('aria-describedby');
}

function updateHint(line) {
  // Before the rules have loaded there is nothing to ask: startCableRows shows them.
  if (!rulesLoaded) return;
  const parts = partsOf(line);
  const show = parts.givenAs.value === 'area' && core.smallCableSize(parts.size.value);
  if (parts.hint.hidden !== !show) {
    parts.hint.hidden = !show;
    describe(parts.size);
  }
}

function updateHints() {
  for (const line of lines()) updateHint(line);
}

// The link of the hint: the row's size is given as its outside diameter instead, in
// the same field, whose text is selected for the diameter to be typed over it.
function giveDiameter(line) {
  const parts = partsOf(line);
  parts.givenAs.value = 'diameter';
  showForm(line);
  parts.size.focus();
  parts.size.select();
  cableRows.dispatchEvent(new Event('change', { bubbles: true }));
}

export function addCableRow() {
  const row = cableRows.children.length + 1;
  const line = element('div', 'cable');
  line.setAttribute('role', 'group');
  const givenAs = element('select', 'size-given-as');
  givenAs.id = `cable-given-as-${row}`;
  givenAs.append(...sizeForms.map((form) => new Option(form.caption, form.value)));
  const size = numberField(`cable-size-${row}`);
  size.classList.add('cable-size');
  const entry = element('select', 'cable-entry');
  entry.id = `cable-entry-${row}`;
  entry.hidden = true;
  fillEntryChoice(entry, '');
  entry.addEventListener('focus', () => fillForUse(entry));
  entry.addEventListener('pointerdown', () => fillForUse(entry));
  const number = numberField(`cable-number-${row}`);
  number.classList.add('cable-number');
  const chosenName = element('p', 'chosen-name');
  chosenName.id = `${entry.id}-name`;
  chosenName.hidden = true;
  const hint = element('p', 'size-hint');
  hint.id = `${size.id}-hint`;
  hint.hidden = true;
  const action = element('button', 'link', hintAction);
  action.type = 'button';
  action.addEventListener('click', () => giveDiameter(line));
  hint.append(element('span', '', hintText), ' ', action);
  const rowNumber = element('span', 'row-number', String(row));
  rowNumber.setAttribute('aria-hidden', 'true');
  // A message stands right below the fields it is about, the hint below it.
  line.append(rowNumber, givenAs, size, entry, number, chosenName, errorFor(size), errorFor(entry), errorFor(number), hint);
  givenAs.addEventListener('change', () => showForm(line));
  entry.addEventListener('change', () => showChosenName(line));
  size.addEventListener('input', () => updateHint(line));
  cableRows.append(line);
  if (rulesLoaded) nameRow(line, row);
  return size;
}

export function setCableRowCount(count) {
  while (cableRows.children.length > count) cableRows.lastElementChild.remove();
  while (cableRows.children.length < count) addCableRow();
}

// The rows for the core: [size text, number text, given as], the chosen cable's name
// as the size text of a row from the list.
export function cableRowTexts() {
  return lines().map((line) => {
    const parts = partsOf(line);
    return [sizeFieldOf(line).value, parts.number.value, parts.givenAs.value];
  });
}

// The rows as typed, to keep across reloads: [size, number, given as, chosen cable].
export function typedCableRows() {
  return lines().map((line) => {
    const parts = partsOf(line);
    return [parts.size.value, parts.number.value, parts.givenAs.value, parts.entry.value];
  });
}

export function restoreCableRows(saved, startingRows) {
  setCableRowCount(Math.max(startingRows, saved.length));
  lines().forEach((line, row) => {
    const parts = partsOf(line);
    const [size = '', number = '', givenAs = 'area', chosen = ''] = saved[row] ?? [];
    parts.size.value = size;
    parts.number.value = number;
    parts.givenAs.value = sizeForms.some((form) => form.value === givenAs) ? givenAs : 'area';
    fillEntryChoice(parts.entry, chosen);
    showForm(line);
  });
}

// Every row back to an empty area field.
export function clearCableRows(startingRows) {
  restoreCableRows([], startingRows);
}

// The field of a failed run's row: "size" is the row's size field in its form.
export function cableFieldAtFault(fault) {
  const line = cableRows.children[fault.row];
  if (!line) return null;
  return fault.field === 'size' ? sizeFieldOf(line) : partsOf(line).number;
}

// The list's names changed: each row's choice offers the new names; an entry renamed
// stays chosen under its new name.
export function useListedNames(names, renamed = null) {
  const before = listedNames;
  const filledBefore = String(listVersion);
  listedNames = names;
  listVersion += 1;
  for (const line of lines()) {
    const { entry } = partsOf(line);
    const chosen = renamed && entry.value === renamed.from ? renamed.to : entry.value;
    const following = !entry.hidden && entry.dataset.listVersion === filledBefore;
    if (!following || !followNames(entry, before, chosen)) fillEntryChoice(entry, chosen, false);
    showChosenName(line);
  }
}

// The rules have loaded: the rows' names, and the hint's texts from the core with the
// separator in use; then every row's hint as its field stands.
export function startCableRows(tables) {
  rulesLoaded = true;
  lines().forEach((line, index) => nameRow(line, index + 1));
  hintAction = tables.smallCableAction;
  useSeparatorInHints();
}

// Called again when the separator changes.
export function useSeparatorInHints() {
  hintText = core.smallCableHint();
  for (const line of lines()) {
    const hint = partsOf(line).hint;
    hint.firstElementChild.textContent = hintText;
    hint.querySelector('button').textContent = hintAction;
  }
  updateHints();
}
