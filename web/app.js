// The calculator page: gives the form's fields (written into the page from the
// core's tables when the site is built) their behaviour, keeps what is typed across
// reloads, runs the calculation command on "calculate" or Enter (and again at every
// change of a cable run's fields once its answer is on view), and shows the result
// with the wireway's drawing, the field at fault or how the answer came about. The
// texts shown come from the core.
import {
  addCableRow,
  asNumberField,
  cableFieldAtFault,
  cableRowTexts,
  clearCableRows,
  describe,
  restoreCableRows,
  startCableRows,
  typedCableRows,
  useListedNames,
  useSeparatorInHints,
} from './cable_rows.js';
import * as core from './core.js';
import { hideDrawing, showDrawing, startDrawing } from './cable_drawing.js';
import { byId, element } from './dom.js';
import { startDecimalSetting } from './decimal_setting.js';
import { shortText } from './display_text.js';
import { keptCables, keptCablesText, showWithSeparator, startMyCables } from './my_cables.js';
import { startOfflineApp } from './offline_app.js';
import { words } from './page_words.js';
import { startSchedule } from './schedule.js';
import { openSheet, startSheet } from './sheet.js';
import { savedTyped, saveTyped } from './typed_state.js';
import { showUserText } from './user_text.js';
import {
  clearInside,
  hideFit,
  insideFieldAtFault,
  insideSize,
  isInsideFault,
  restoreInside,
  showFit,
  startWirewayCheck,
  typedInside,
} from './wireway_check.js';

const startingCableRows = 5;

const form = byId('calculator');
const conductorRows = byId('conductor-rows');
const result = byId('result');

const countFields = () => [...conductorRows.querySelectorAll('input')];
// The count fields' labels with the sizes as the separator in use writes them.
function labelConductorFields() {
  const sizes = core.conductorSizeTexts();
  countFields().forEach((input, row) => {
    const label = input.labels[0];
    label.querySelector('.size-text').textContent = sizes[row];
    input.setAttribute('aria-label', core.countFieldName(label.textContent));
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
  byId('nothing-to-size').hidden = true;
  byId('cable-method').hidden = true;
  byId('explanation').hidden = true;
  hideFit();
  hideDrawing();
}

// The message on view and the field it belongs to (none for a message of the run as
// a whole).
let shownFault = null;

function clearFaults() {
  if (!shownFault) return;
  const { input, message } = shownFault;
  message.hidden = true;
  message.textContent = '';
  if (input) {
    input.removeAttribute('aria-invalid');
    describe(input, message);
  }
  shownFault = null;
}

function fieldAtFault(fault) {
  if (isInsideFault(fault)) return insideFieldAtFault(fault.field);
  if (fault.row < 0) return null;
  if (fault.field === 'count') return byId(`count-${fault.row}`);
  return cableFieldAtFault(fault);
}

// quietly: the run worked out again as its fields are typed, where the focus and the
// view stay where the user is typing.
function showFailure(answer, userTexts, quietly) {
  const input = fieldAtFault(answer.fault);
  const message = !input ? byId('run-error') : byId(isInsideFault(answer.fault) ? 'inside-error' : `${input.id}-error`);
  showUserText(message, shortText(answer.record.message), userTexts);
  message.hidden = false;
  shownFault = { input, message };
  if (input) {
    input.setAttribute('aria-invalid', 'true');
    describe(input, message);
    if (!quietly) input.focus({ preventScroll: true });
  }
  if (quietly) return;
  // The field and its message together: the row, cell or wireway check holds both.
  (input?.closest('.cable, .conductor, #check') ?? message).scrollIntoView({ block: 'nearest' });
}

function showExplanation(lines, userTexts) {
  const list = byId('explanation-lines');
  list.replaceChildren(...lines.map((line) => showUserText(element('li'), line, userTexts)));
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

// userTexts: the texts the user gave the run, to be set apart in the lines quoting them.
function show(answer, userTexts, quietly) {
  const { record } = answer;
  switch (record.status) {
    case 'failed':
      showFailure(answer, userTexts, quietly);
      return;
    case 'nothing-to-size':
      // The window shows nothing here; the page says why, as tubora-calc does, in the
      // answer's first line; a wireway's check follows in lines of its own.
      byId('nothing-to-size').textContent = answer.answerLines.split('\n')[0];
      byId('nothing-to-size').hidden = false;
      showFit(answer.fit);
      break;
    case 'cable-method':
      byId('cable-method-text').textContent = answer.answerLines.trim();
      byId('cable-method').hidden = false;
      break;
    default:
      showSized(record);
      showFit(answer.fit);
      showDrawing(answer.drawing, answer.notDrawn);
  }
  showExplanation(record.explanation, userTexts);
  result.hidden = false;
  if (quietly) return;
  // On a phone the result comes below the fold: bring it into view once it is laid
  // out for the next frame anyway, rather than laying the page out here.
  requestAnimationFrame(() => result.scrollIntoView({ block: 'nearest' }));
}

// The run on view, for its calculation sheet: the fields as they were calculated.
let sheetOfRun = null;

// Once a cable run has been calculated, its answer and drawing follow every change of
// its rows and of the wireway to check, until the method, the separator or the form
// is changed or reset.
let following = false;

function calculate({ quietly = false } = {}) {
  clearFaults();
  hideResult();
  // The sheet shows the run as calculated now: under this separator and with the list
  // as it stands, whatever changes before the sheet is made.
  const separator = core.decimalSeparator();
  let answer;
  let userTexts;
  if (method() === 'conductors') {
    const counts = countFields().map((input) => input.value);
    answer = core.calculateConductors(counts);
    userTexts = counts;
    sheetOfRun = (title) => core.conductorSheet(title, counts, separator);
  } else {
    const rows = cableRowTexts();
    const kind = wirewayKind();
    const inside = insideSize();
    // The kept text is a value: the sheet sizes the run with the list as it is now.
    const options = { cables: keptCablesText(), inside };
    answer = core.calculateCables(rows, kind, options);
    userTexts = [...rows.flatMap(([size, number]) => [size, number]), inside.diameter, inside.width, inside.height];
    sheetOfRun = (title) => core.cableSheet(title, rows, kind, options, separator);
  }
  following = method() === 'cables';
  show(answer, userTexts, quietly);
}

function setMethod(name) {
  form.elements.method.value = name;
  if (name === 'conductors') form.elements.wireway.value = '0';
  showMethod();
  following = false;
  clearFaults();
  hideResult();
}

function typed() {
  return {
    method: method(),
    wireway: form.elements.wireway.value,
    counts: countFields().map((input) => input.value),
    cables: typedCableRows(),
    inside: typedInside(),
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
  restoreCableRows(saved.cables, startingCableRows);
  restoreInside(saved.inside);
}

function startForm() {
  // The command is not a form submission: Chrome's autofill looks through every
  // field of a submitted form, which costs more than the whole calculation.
  form.addEventListener('submit', (event) => event.preventDefault());
  byId('calculate').addEventListener('click', () => calculate());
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
    for (const input of form.querySelectorAll('input.number')) input.value = '';
    clearCableRows(startingCableRows);
    clearInside();
    following = false;
    clearFaults();
    hideResult();
    saveTyped(typed());
  });
  // Every change is kept at once: a reload may come at any moment.
  form.addEventListener('input', () => saveTyped(typed()));
  form.addEventListener('change', () => saveTyped(typed()));
  byId('cables').addEventListener('input', () => {
    if (following) calculate({ quietly: true });
  });
  byId('switch-to-cables').addEventListener('click', () => {
    setMethod('cables');
    saveTyped(typed());
    byId('cable-size-1').focus();
  });
}

// The form as typed before the reload stands in its place at once, still disabled;
// the rules enable it once they have loaded.
function prepareForm() {
  for (const input of [...countFields(), ...form.querySelectorAll('#check input[type="text"]')]) {
    asNumberField(input);
  }
  clearCableRows(startingCableRows);
  startWirewayCheck();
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
    byId('loading').firstElementChild.textContent = `${words.rulesNotLoaded}${failure}`;
    return;
  }
  startDecimalSetting(byId('decimal-symbol'), () => {
    labelConductorFields();
    useSeparatorInHints();
    showWithSeparator();
    following = false;
    clearFaults();
    hideResult();
  });
  labelConductorFields();
  startCableRows(tables);
  startMyCables((renamed) => {
    useListedNames(
      keptCables().map((cable) => cable.name),
      renamed,
    );
    saveTyped(typed());
  });
  useListedNames(keptCables().map((cable) => cable.name));
  startDrawing();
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
