// The calculator page: builds its fields from the core's tables, runs the
// calculation command on "calculate" or Enter, and shows the result, the field at
// fault or how the answer came about. The texts shown come from the core.
import * as core from './core.js';
import { startDecimalSetting } from './decimal_setting.js';
import { shortText } from './display_text.js';
import { startSchedule } from './schedule.js';

const startingCableRows = 5;

const byId = (id) => document.getElementById(id);
const form = byId('calculator');
const conductorRows = byId('conductor-rows');
const cableRows = byId('cable-rows');
const wirewayChoice = byId('wireway-choice');
const result = byId('result');

let tables = null;

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A text field for a number: the number keypad on phones, while every text the
// rules read ("$1F", "1e3", a sign) can still be typed.
function numberField(id, name) {
  const input = element('input', 'number');
  input.type = 'text';
  input.id = id;
  input.setAttribute('inputmode', 'decimal');
  input.setAttribute('aria-label', name);
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('enterkeyhint', 'go');
  return input;
}

function errorFor(input) {
  const message = element('p', 'field-error');
  message.id = `${input.id}-error`;
  message.hidden = true;
  return message;
}

function buildConductorRows() {
  tables.conductorSizes.forEach((size, row) => {
    const cell = element('div', 'conductor');
    const input = numberField(`count-${row}`, `count of ${size} mm² conductors`);
    const label = element('label', 'size', `${size} mm²`);
    label.htmlFor = input.id;
    cell.append(label, input, errorFor(input));
    conductorRows.append(cell);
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

function buildWirewayChoice() {
  tables.wirewayKinds.forEach((kind, index) => {
    const label = element('label', 'choice-item');
    const radio = element('input');
    radio.type = 'radio';
    radio.name = 'wireway';
    radio.value = String(index);
    radio.checked = index === 0;
    label.append(radio, ` ${kind.item}`);
    wirewayChoice.append(label);
  });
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
    input.focus();
  }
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
      return;  // a zero result shows nothing, as in the window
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

function calculate() {
  clearFaults();
  hideResult();
  let answer;
  if (method() === 'conductors') {
    answer = core.calculateConductors(tables.conductorSizes.map((size, row) => byId(`count-${row}`).value));
  } else {
    const rows = [...cableRows.children].map((line, index) => [
      byId(`cable-size-${index + 1}`).value,
      byId(`cable-number-${index + 1}`).value,
    ]);
    answer = core.calculateCables(rows, wirewayKind());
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
  byId('add-row').addEventListener('click', () => addCableRow().focus());
  byId('reset').addEventListener('click', () => {
    for (const input of form.querySelectorAll('input.number')) input.value = '';
    clearFaults();
    hideResult();
  });
  byId('switch-to-cables').addEventListener('click', () => {
    setMethod('cables');
    byId('cable-size-1').focus();
  });
}

async function start() {
  try {
    tables = await core.ready;
  } catch (failure) {
    byId('loading').textContent = `The sizing rules could not be loaded: ${failure}`;
    return;
  }
  buildConductorRows();
  for (let row = 0; row < startingCableRows; ++row) addCableRow();
  buildWirewayChoice();
  startDecimalSetting(byId('decimal-symbol'), () => {
    clearFaults();
    hideResult();
  });
  startForm();
  startSchedule(tables.scheduleColumns);
  showMethod();
  byId('loading').hidden = true;
  form.hidden = false;
  document.body.dataset.state = 'ready';
  performance.mark('tubora-usable');
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without a service worker the page still works while online.
    });
  }
}

start();
