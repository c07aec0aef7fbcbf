// The calculator page: gives the form's fields (written into the page from the
// core's tables when the site is built) their behaviour, keeps what is typed across
// reloads, runs the calculation command on "calculate" or Enter, and shows the
// result, the field at fault or how the answer came about. The texts shown come from
// the core.
import * as core from './core.js';
import { startDecimalSetting } from './decimal_setting.js';
import { shortText } from './display_text.js';
import { startOfflineApp } from './offline_app.js';
import { startSchedule } from './schedule.js';
import { openSheet, startSheet } from './sheet.js';
import { savedTyped, saveTyped } from './typed_state.js';

const startingCableRows = 5;

const byId = (id) => document.getElementById(id);
const form = byId('calculator');
const conductorRows = byId('conductor-rows');
const cableRows = byId('cable-rows');
const result = byId('result');

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A text field for a number: the number keypad on phones, while every text the
// rules read ("$1F", "1e3", a sign) can still be typed.
function asNumberField(input) {
  input.type = 'text';
  input.classList.add('number');
  input.setAttribute('inputmode', 'decimal');
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('enterkeyhint', 'go');
  return input;
}

function numberField(id, name) {
  const input = asNumberField(element('input'));
  input.id = id;
  input.setAttribute('aria-label', name);
  return input;
}

function errorFor(input) {
  const message = element('p', 'field-error');
  message.id = `${input.id}-error`;
  message.hidden = true;
  return message;
}

const countFields = () => [...conductorRows.querySelectorAll('input')];
const cableFields = (line) => line.querySelectorAll('input');

// The count fields' labels with the sizes as the separator in use writes them.
function labelConductorFields() {
  const sizes = core.conductorSizeTexts();
  countFields().forEach((input, row) => {
    const label = input.labels[0];
    label.querySelector('.size-text').textContent = sizes[row];
    input.setAttribute('aria-label', `count of ${label.textContent} conductors`);
  });
}

function addCableRow() {
  const row = cableRows.children.length + 1;
  const line = element('div', 'cable');
  line.setAttribute('role', 'group');
  line.setAttribute('aria-label', `row ${row}`);
  const size = numberField(`cable-size-${row}`, `cable size, row ${row}`);
  const number = numberField(`cable-number-${row}`, `number of cables, row ${row}`);
  line.append(element('span', 'row-number', String(row)), size, number, errorFor(size), errorFor(number));
  line.querySelector('.row-number').setAttribute('aria-hidden', 'true');
  cableRows.append(line);
  return size;
}

function setCableRowCount(count) {
  while (cableRows.children.length > count) cableRows.lastElementChild.remove();
  while (cableRows.children.length < count) addCableRow();
}

const method = () => form.elements.method.value;
const wirewayKind = () => Number(form.elements.wireway.value);

function showMethod() {
  const conductors = method() === 'conductors';
  byId('conductors').hidden = !conductors;
  byId('cables').hidden = conductors;
}

function hideResult() {
  result.hidden = true;
  byId('sized').hidden = true;
  byId('nothing-to-size').hidden = true;
  byId('cable-method').hidden = true;
  byId('explanation').hidden = true;
}

// The message on view and the field it belongs to (none for a message of the run as
// a whole).
let shownFault = null;

function clearFaults() {
  if (!shownFault) return;
  const { input, message } = shownFault;
  if (input) {
    input.removeAttribute('aria-invalid');
    input.removeAttribute('aria-describedby');
  }
  message.hidden = true;
  message.textContent = '';
  shownFault = null;
}

function fieldAtFault(fault) {
  if (fault.row < 0) return null;
  if (fault.field === 'count') return byId(`count-${fault.row}`);
  return byId(`cable-${fault.field}-${fault.row + 1}`);
}

function showFailure(answer) {
  const input = fieldAtFault(answer.fault);
  const message = input ? byId(`${input.id}-error`) : byId('run-error');
  message.textContent = shortText(answer.record.message);
  message.hidden = false;
  shownFault = { input, message };
  if (input) {
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', message.id);
    input.focus({ preventScroll: true });
  }
  // The field and its message together: the row or cell holds both.
  (input?.parentElement ?? message).scrollIntoView({ block: 'nearest' });
}

function showExplanation(lines) {
  const list = byId('explanation-lines');
  list.replaceChildren(...lines.map((line) => element('li', '', line)));
  byId('explanation').hidden = lines.length === 0;
}

function showSized(record) {
  const hasDiameter = record.diameter !== undefined;
  byId('diameter-line').hidden = !hasDiameter;
  byId('diameter-caption').textContent = hasDiameter ? record.diameter_caption : '';
  byId('diameter').value = hasDiameter ? record.diameter : '';
  byId('area-caption').textContent = record.area_caption;
  byId('area').value = record.area;
  byId('sized').hidden = false;
}

function show(answer) {
  const { record } = answer;
  switch (record.status) {
    case 'failed':
      showFailure(answer);
      return;
    case 'nothing-to-size':
      // The window shows nothing here; the page says why, as tubora-calc does.
      byId('nothing-to-size').textContent = answer.answerLines.trim();
      byId('nothing-to-size').hidden = false;
      break;
    case 'cable-method':
      byId('cable-method-text').textContent = answer.answerLines.trim();
      byId('cable-method').hidden = false;
      break;
    default:
      showSized(record);
  }
  showExplanation(record.explanation);
  result.hidden = false;
  // On a phone the result comes below the fold: bring it into view once it is laid
  // out for the next frame anyway, rather than laying the page out here.
  requestAnimationFrame(() => result.scrollIntoView({ block: 'nearest' }));
}

// The run on view, for its calculation sheet: the fields as they were calculated.
let sheetOfRun = null;

function calculate() {
  clearFaults();
  hideResult();
  let answer;
  if (method() === 'conductors') {
    const counts = countFields().map((input) => input.value);
    answer = core.calculateConductors(counts);
    sheetOfRun = (title) => core.conductorSheet(title, counts);
  } else {
    const rows = [...cableRows.children].map((line) => [...cableFields(line)].map((input) => input.value));
    const kind = wirewayKind();
    answer = core.calculateCables(rows, kind);
    sheetOfRun = (title) => core.cableSheet(title, rows, kind);
  }
  show(answer);
}

function setMethod(name) {
  form.elements.method.value = name;
  if (name === 'conductors') form.elements.wireway.value = '0';
  showMethod();
  clearFaults();
  hideResult();
}

function typed() {
  return {
    method: method(),
    wireway: form.elements.wireway.value,
    counts: countFields().map((input) => input.value),
    cables: [...cableRows.children].map((line) => [...cableFields(line)].map((input) => input.value)),
  };
}

function restoreTyped() {
  const saved = savedTyped();
  if (!saved) return;
  if (['conductors', 'cables'].includes(saved.method)) form.elements.method.value = saved.method;
  if ([...form.elements.wireway].some((radio) => radio.value === saved.wireway)) {
    form.elements.wireway.value = saved.wireway;
  }
  countFields().forEach((input, row) => {
    input.value = saved.counts[row] ?? '';
  });
  setCableRowCount(Math.max(startingCableRows, saved.cables.length));
  [...cableRows.children].forEach((line, row) => {
    const [size, number] = cableFields(line);
    [size.value, number.value] = saved.cables[row] ?? ['', ''];
  });
}

function startForm() {
  // The command is not a form submission: Chrome's autofill looks through every
  // field of a submitted form, which costs more than the whole calculation.
  form.addEventListener('submit', (event) => event.preventDefault());
  byId('calculate').addEventListener('click', calculate);
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.target.matches('input.number')) return;
    event.preventDefault();
    calculate();
  });
  for (const radio of form.elements.method) {
    radio.addEventListener('change', () => setMethod(method()));
  }
  // Conductors go in conduit only: another wireway kind means the cable method.
  for (const radio of form.elements.wireway) {
    radio.addEventListener('change', () => {
      setMethod(wirewayKind() === 0 ? method() : 'cables');
    });
  }
  byId('add-row').addEventListener('click', () => {
    addCableRow().focus();
    saveTyped(typed());
  });
  byId('reset').addEventListener('click', () => {
    setCableRowCount(startingCableRows);
    for (const input of form.querySelectorAll('input.number')) input.value = '';
    clearFaults();
    hideResult();
    saveTyped(typed());
  });
  // Every change is kept at once: a reload may come at any moment.
  form.addEventListener('input', () => saveTyped(typed()));
  form.addEventListener('change', () => saveTyped(typed()));
  byId('switch-to-cables').addEventListener('click', () => {
    setMethod('cables');
    saveTyped(typed());
    byId('cable-size-1').focus();
  });
}

// The form as typed before the reload stands in its place at once, still disabled;
// the rules enable it once they have loaded.
function prepareForm() {
  for (const input of countFields()) asNumberField(input);
  setCableRowCount(startingCableRows);
  restoreTyped();
  showMethod();
}

function enableForm() {
  for (const control of [...form.querySelectorAll('[disabled]'), byId('decimal-symbol')]) control.disabled = false;
  form.removeAttribute('aria-busy');
  byId('loading').hidden = true;
}

async function start() {
  prepareForm();
  let tables;
  try {
    tables = await core.ready;
  } catch (failure) {
    byId('loading').firstElementChild.textContent = `The sizing rules could not be loaded: ${failure}`;
    return;
  }
  startDecimalSetting(byId('decimal-symbol'), () => {
    labelConductorFields();
    clearFaults();
    hideResult();
  });
  labelConductorFields();
  startForm();
  startSchedule(tables.scheduleColumns);
  startSheet();
  byId('sheet-for-run').addEventListener('click', () => openSheet({ make: sheetOfRun }));
  enableForm();
  document.body.dataset.state = 'ready';
  performance.mark('tubora-usable');
  startOfflineApp();
}

start();
