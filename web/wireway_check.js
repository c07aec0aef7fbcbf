// "check a wireway": the inside size of a wireway already chosen or installed, round
// (inside diameter) or rectangular (inside width and height), and the answer of the
// core's check: whether the cables fit, how full it is against the fill limit (a bar
// that reads without colour: its length, the limit's mark and the words beside it)
// and the room left or the shortfall, in the core's own lines.

import { fillLimitMark } from './core.js';
import { byId, element } from './dom.js';

const shapeChoices = () => document.getElementsByName('inside-shape');
const shape = () => [...shapeChoices()].find((choice) => choice.checked)?.value ?? 'round';

const insideFields = () => ({
  diameter: byId('inside-diameter'),
  width: byId('inside-width'),
  height: byId('inside-height'),
});

function showShape() {
  const round = shape() === 'round';
  byId('inside-round').hidden = !round;
  byId('inside-rectangular').hidden = round;
}

// The inside size for the core: { shape, diameter, width, height }.
export function insideSize() {
  const fields = insideFields();
  return {
    shape: shape(),
    diameter: fields.diameter.value,
    width: fields.width.value,
    height: fields.height.value,
  };
}

// Whether a failed run's fault is the inside size's; the core names the field at
// fault by its id: "inside-diameter", "inside-width" or "inside-height".
export const isInsideFault = (fault) => Object.values(insideFields()).some((field) => field.id === fault.field);

export function insideFieldAtFault(field) {
  return byId(field);
}

// The state to keep across reloads, and back.
export const typedInside = () => insideSize();

export function restoreInside(saved) {
  if (!saved) return;
  for (const choice of shapeChoices()) choice.checked = choice.value === saved.shape;
  if (![...shapeChoices()].some((choice) => choice.checked)) shapeChoices()[0].checked = true;
  const fields = insideFields();
  for (const name of Object.keys(fields)) fields[name].value = typeof saved[name] === 'string' ? saved[name] : '';
  showShape();
}

export function clearInside() {
  restoreInside({ shape: 'round' });
}

export function hideFit() {
  byId('fit').hidden = true;
}

// fit: the core's check (see calculateCables in core.js).
export function showFit(fit) {
  const section = byId('fit');
  if (!fit) {
    section.hidden = true;
    return;
  }
  const lines = fit.lines.trim().split('\n');
  byId('fit-lines').replaceChildren(...lines.map((line) => element('li', '', line)));
  // With nothing to size the lines stand as they are, but there is nothing to draw.
  byId('fit-nothing').textContent = fit.nothingToCheck;
  byId('fit-nothing').hidden = !fit.nothingToCheck;
  section.querySelector('.fit-scale').hidden = Boolean(fit.nothingToCheck);
  section.classList.toggle('does-not-fit', !fit.fits);
  section.classList.toggle('over-limit', fit.fillToDraw > fit.fillLimit);
  // The bar runs from an empty wireway to a full one; beyond full it ends in an arrow.
  const gauge = byId('fit-gauge');
  gauge.style.setProperty('--fill', `${Math.min(Math.max(fit.fillToDraw, 0), 100)}%`);
  gauge.style.setProperty('--limit', `${fit.fillLimit}%`);
  gauge.classList.toggle('beyond-full', fit.fillToDraw > 100);
  byId('fit-limit-label').textContent = fillLimitMark(fit.fillLimit);
  section.hidden = false;
}

export function startWirewayCheck() {
  for (const choice of shapeChoices()) choice.addEventListener('change', showShape);
  showShape();
}
