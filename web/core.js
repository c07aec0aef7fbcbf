// The sizing rules for the page: loads the WebAssembly build of the C++ core and
// hands its answers on. Every rule, bound, caption and message comes from there;
// this module only moves texts in and out.
import loadSizing from './sizing_web.js';

let sizing = null;

// Resolves once the core is loaded, with the captions and names of its tables:
// { conductorSizes, wirewayKinds: [{ item, name, caption }], diameterCaption,
//   conduitAreaCaption, scheduleColumns }
export const ready = loadSizing().then((module) => {
  sizing = module;
  return sizing.tables();
});

// Gives the user's decimal symbol to the core, which decides the separator by the
// programs' rule; returns the separator now in use.
export function useDecimalSymbol(symbol) {
  return sizing.useDecimalSymbol(symbol);
}

// A run's answer: the members of tubora-calc's JSON record (mode, wireway, status,
// total, diameter_caption, diameter, area_caption, area, message, explanation), its
// plain answer lines, and for a failed run the row and field the message belongs to.
function answerOf(reply) {
  return {
    record: JSON.parse(reply.record),
    answerLines: reply.answerLines,
    fault: { row: reply.faultRow, field: reply.faultField },
  };
}

// counts: the text of each conductor count field in table order ("" = not counted).
export function calculateConductors(counts) {
  return answerOf(sizing.conductors(counts));
}

// rows: [size text, number text] pairs in row order; kind: index of the wireway kind.
export function calculateCables(rows, kind) {
  return answerOf(sizing.cables(rows, kind));
}

// The separator in use now: "." or ",".
export function decimalSeparator() {
  return sizing.decimalSeparator();
}

// Answer lines of a schedule as tubora-calc's CSV writes them (UTF-8 bytes), read back
// into their fields: one array of texts per line, in the columns of scheduleColumns.
export function scheduleFields(lines) {
  return sizing.scheduleFields(lines);
}
