// The cross-section drawing under the wireway check's result: the core's SVG of the
// cables as they lie, to scale and as wide as the result, the core's words standing
// for it (its caption, and the drawing's name for a screen reader), the cables it
// could not place, and a legend of the rows drawn. A conductor run has no drawing:
// the core's words say why where it would stand. The drawing holds no user text; the
// legend's sizes, which may name a cable of the user's list, are set as text.
import { byId, element } from './dom.js';
import { words } from './page_words.js';
import { userTextElement } from './user_text.js';

const svgNamespace = 'http://www.w3.org/2000/svg';
const parser = new DOMParser();

// The row's tone as a small disc, with the same class as its cables in the drawing.
function swatch(line) {
  const disc = document.createElementNS(svgNamespace, 'svg');
  disc.setAttribute('viewBox', '0 0 20 20');
  disc.setAttribute('class', 'swatch');
  disc.setAttribute('aria-hidden', 'true');
  const circle = document.createElementNS(svgNamespace, 'circle');
  for (const [name, value] of [['cx', '10'], ['cy', '10'], ['r', '9'], ['fill', line.fill], ['stroke', '#1b1d21']]) {
    circle.setAttribute(name, value);
  }
  circle.setAttribute('class', `cable tone-${line.tone}`);
  disc.append(circle);
  return disc;
}

function legendRow(line) {
  const row = element('tr');
  const number = element('th');
  number.scope = 'row';
  number.append(swatch(line), String(line.row));
  const size = element('td');
  size.append(userTextElement(line.size));
  row.append(number, size, element('td', 'number', String(line.cables)));
  return row;
}

// The drawing as an element of this page, named by its caption.
function picture(svg) {
  const drawn = parser.parseFromString(svg, 'image/svg+xml').documentElement;
  const shown = document.importNode(drawn, true);
  shown.setAttribute('role', 'img');
  shown.setAttribute('aria-labelledby', 'drawing-words');
  return shown;
}

export function hideDrawing() {
  byId('drawing').hidden = true;
  byId('drawing-picture').replaceChildren();
  byId('not-drawn').hidden = true;
}

// drawing: the answer's (see calculateCables in core.js), or none; notDrawn: the
// words for a conductor run, or empty.
export function showDrawing(drawing, notDrawn) {
  byId('not-drawn').textContent = notDrawn ?? '';
  byId('not-drawn').hidden = !notDrawn;
  const figure = byId('drawing');
  if (!drawing) {
    figure.hidden = true;
    byId('drawing-picture').replaceChildren();
    return;
  }
  byId('drawing-picture').replaceChildren(picture(drawing.svg));
  byId('drawing-words').textContent = drawing.words;
  byId('drawing-not-placed').textContent = drawing.notPlaced;
  byId('drawing-not-placed').hidden = !drawing.notPlaced;
  byId('drawing-legend-body').replaceChildren(...drawing.legend.map(legendRow));
  figure.hidden = false;
}

export function startDrawing() {
  const captions = [words.legendRow, words.legendSize, words.legendNumber];
  byId('drawing-legend-head').replaceChildren(
    ...captions.map((caption) => {
      const cell = element('th', '', caption);
      cell.scope = 'col';
      return cell;
    }),
  );
}
