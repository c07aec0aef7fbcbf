// What the user has typed into the calculator (the method, the wireway, every field,
// how each cable row's size is given, how many rows there are, the wireway to check),
// kept in the browser's storage for the session, so that a reload, or a reload for a
// new version, loses none of it. Texts only: the page reads them back into its fields
// as they were.
import { sessionItem } from './stored.js';

const typed = sessionItem('calculator', 'typed', 'tubora.typed');

// The saved state, or null when there is none (or storage is switched off).
// { method, wireway, counts: [text], cables: [[size, number, given as, chosen cable]],
//   inside: { shape, diameter, width, height } }
export function savedTyped() {
  let saved;
  try {
    saved = JSON.parse(typed.get() ?? 'null');
  } catch {
    return null;
  }
  const texts = (list) => Array.isArray(list) && list.every((text) => typeof text === 'string');
  if (
    saved === null ||
    typeof saved !== 'object' ||
    typeof saved.method !== 'string' ||
    typeof saved.wireway !== 'string' ||
    !texts(saved.counts) ||
    !Array.isArray(saved.cables) ||
    !saved.cables.every((row) => texts(row) && row.length >= 2 && row.length <= 4) ||
    (saved.inside !== undefined && (typeof saved.inside !== 'object' || saved.inside === null))
  ) {
    return null;
  }
  return saved;
}

export function saveTyped(state) {
  try {
    typed.set(JSON.stringify(state));
  } catch {
    // Storage switched off or full: what is typed then lasts as long as the page.
  }
}
