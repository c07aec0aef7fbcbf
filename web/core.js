// The sizing rules for the page: loads the WebAssembly build of the C++ core and
// hands its answers on. Every rule, bound, caption and message comes from there;
// this module only moves texts in and out.
import loadSizing from './sizing_web.js';
import { workbookRules } from './workbook_rules.js';

let sizing = null;

// Resolves once the core is loaded, with the captions and names of its tables:
// { conductorSizes, wirewayKinds: [{ item, name, caption }], diameterCaption,
//   conduitAreaCaption, scheduleColumns, smallCableAction }
export const ready = loadSizing().then((module) => {
  sizing = module;
  return sizing.tables();
});

// Gives the user's decimal symbol to the core, which decides the separator by the
// programs' rule; returns the separator now in use.
export function useDecimalSymbol(symbol) {
  return sizing.useDecimalSymbol(symbol);
}

// The conductor sizes in table order, written with the decimal separator in use
// ("2,5" under ",").
export function conductorSizeTexts() {
  return sizing.conductorSizeTexts();
}

// The kept list's text (see keptCablesText in my_cables.js) as UTF-8 bytes: the
// bridge takes bytes in one copy, where it would convert a text character by character.
const encoder = new TextEncoder();
const keptBytes = (cables) => (typeof cables === 'string' ? encoder.encode(cables) : cables);
const withKeptBytes = (options) => (options && typeof options.cables === 'string' ? { ...options, cables: keptBytes(options.cables) } : options);

// A run's answer: the members of tubora-calc's JSON record (mode, wireway, status,
// total, diameter_caption, diameter, area_caption, area, message, explanation), its
// plain answer lines (what tubora-calc prints, also for a run with nothing to size),
// for a failed run the row and field the message belongs to, and for a sized
// conductor run, or a checked cable run of more cables than a drawing takes, notDrawn:
// the words standing where a drawing would (else empty).
function answerOf(reply) {
  return {
    record: JSON.parse(reply.record),
    answerLines: reply.answerLines,
    fault: { row: reply.faultRow, field: reply.faultField },
    notDrawn: reply.notDrawn,
  };
}

// counts: the text of each conductor count field in table order ("" = not counted).
export function calculateConductors(counts) {
  return answerOf(sizing.conductors(counts));
}

// A cable run's answer has, when it was checked against an inside size, also
// fit: { inside, fill, fillLimit, fillToDraw (a number, only to draw the fill), fits
// (true or false), room, shortBy, note (the cable that cannot pass, or pulling advice;
// also among the lines), lines (the check's answer lines), nothingToCheck (for a run
// with nothing to size: the words saying so, else empty) }; and when it was sized, its
// cross-section: drawing: { svg (the core's SVG document, no user text in it), words
// (standing for the drawing), notPlaced (the words for the cables it could not place,
// else empty), legend: [{ row, tone (the number in the class tone-N of the row's
// cables), fill, label (the tone's colours), size (as given; may be user text), cables
// }] }.
function cableAnswerOf(reply) {
  const answer = answerOf(reply);
  if (reply.fit) answer.fit = reply.fit;
  if (reply.drawing) answer.drawing = reply.drawing;
  return answer;
}

// rows: [size text, number text, given as] in row order, given as "area", "diameter"
// or "list" (the size text is then the name of an entry of the user's list); kind:
// index of the wireway kind; options: { cables: the kept list (see keptCablesText in
// my_cables.js), inside: { shape: "round" | "rectangular", diameter, width, height } }.
// A failure of the inside size has in no row the fault field of the inside size's
// field at fault: "inside-diameter", "inside-width" or "inside-height".
export function calculateCables(rows, kind, options) {
  return cableAnswerOf(sizing.cables(rows, kind, withKeptBytes(options)));
}

// Whether a size field's text, given as an area, is smaller than any whole cable.
export function smallCableSize(text) {
  return sizing.smallCableSize(text);
}

// The hint beside such a size, its numbers written with the separator in use.
export function smallCableHint() {
  return sizing.smallCableHint();
}

// An entry typed into the list's form, checked against the others kept (the list
// without the entry being changed, in the kept form readCableListFile gives):
// { problem, field: "name" | "diameter", cable: the entry to keep, its diameter
// written with ".", and for an entry that can join keptEntry: the entry in the kept
// form, as it ends the kept text once added }.
export function checkCableEntry(others, name, diameter, note) {
  return sizing.checkCableEntry(keptBytes(others), name, diameter, note);
}

// A cable list file's bytes (a Uint8Array), read whole under the separator in use:
// { problem, cables: the entries to keep as the text of a JSON array of [name,
// diameter (written with "."), note] }, the form the page keeps them in.
export function readCableListFile(bytes) {
  return sizing.readCableListFile(bytes);
}

// The same for a cable list given as a workbook's first sheet, its rows of cells in
// the batches workbook.js reads.
export function readCableListSheet(batches) {
  return sizing.readCableListSheet(batches);
}

// Why the kept list (in the kept form readCableListFile gives) cannot be used whole:
// its first entry the core refuses, with the reason; empty when every entry can be used.
export function keptListProblem(cables) {
  return sizing.keptListProblem(keptBytes(cables));
}

// The kept list (in the kept form readCableListFile gives) as a cable list file,
// written with the separator in use.
export function cableListFile(cables) {
  return sizing.cableListFile(keptBytes(cables));
}

// A kept diameter (written with ".") as the separator in use writes it.
export function shownDiameter(diameter) {
  return sizing.shownDiameter(diameter);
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

// The calculation sheet's captions and words: { title: [{ key, caption }], captions,
// scheduleColumns: [{ name, caption }], cableColumns: [{ name, caption }],
// sheetNumberBefore, sheetNumberBetween, titleFieldLimit }.
export function sheetTexts() {
  return sizing.sheetTexts();
}

// Empty when the title fields can be printed, else why not.
export function sheetTitleProblem(title) {
  return sizing.sheetTitleProblem(title);
}

// A single run's sheet, from the same fields as calculateConductors and calculateCables,
// read with the decimal separator they were calculated with (the one in use stays):
// { title: [{ caption, text, writeIn }], madeBy, isSchedule, runs: [{ id, mode, wireway,
//   failed, status, doesNotFit, cells (by scheduleColumns), parts: [{ kind, caption,
//   text }] }], summary, cables: [cells by cableColumns], sections: [name] in print
//   order }
export function conductorSheet(title, counts, separator) {
  return sizing.conductorSheet(title, counts, separator);
}

export function cableSheet(title, rows, kind, options, separator) {
  return sizing.cableSheet(title, rows, kind, withKeptBytes(options), separator);
}

// User text as the page shows it: control characters and the controls that would
// reorder the text around them written visibly (\u202E), as the sheet prints them.
export function visibleText(text) {
  return sizing.visibleText(text);
}

// The words about a schedule sized in the worker, each written by the core:
// the progress bar's name ("sizing big.csv") and its text in runs and bytes,
export function sizingLabel(fileName) {
  return sizing.sizingLabel(fileName);
}

export function sizingProgressText(runs, bytesRead, fileBytes) {
  return sizing.sizingProgressText(runs, bytesRead, fileBytes);
}

// the summary of a schedule sized (sized: the counts the worker answers with, separator
// the one it was read with), the note once the separator in use is another,
export function sizedScheduleText(fileName, sized, separator) {
  return sizing.sizedScheduleText(fileName, sized, separator);
}

export function separatorChangedNote(separatorNow) {
  return sizing.separatorChangedNote(separatorNow);
}

// the button listing the next page of runs, what a stop leaves,
export function moreRunsText(nextPageRuns, runsLeft) {
  return sizing.moreRunsText(nextPageRuns, runsLeft);
}

export function sizingStoppedText(fileName) {
  return sizing.sizingStoppedText(fileName);
}

// and the failures of listing the results and of the worker, with their reasons.
export function resultsNotShownText(reason) {
  return sizing.resultsNotShownText(reason);
}

export function scheduleNotSizedText(reason) {
  return sizing.scheduleNotSizedText(reason);
}

// The words about the user's list of cables, each written by the core (file names as
// shownUserText gives them): those after an entry's name that say what became of it
// (change: "added", "added-again", "changed" or "removed"), a change storage had no room
// to keep,
export function entryChangeWords(change) {
  return sizing.entryChangeWords(change);
}

export function listNotKeptText() {
  return sizing.listNotKeptText();
}

// where the page of the list shown lies ("1–7 of 7 found of 312" while searching),
export function listPageText(first, last, found, listed, searching) {
  return sizing.listPageText(first, last, found, listed, searching);
}

// a file's entries taken as the list, the question before they replace a list,
export function listImportedText(cables, fileName) {
  return sizing.listImportedText(cables, fileName);
}

export function replaceListQuestion(keptCables, readCables, fileName) {
  return sizing.replaceListQuestion(keptCables, readCables, fileName);
}

// and a file not taken: unread, with a problem, or too large for the browser's storage.
export function listFileUnreadText(fileName, reason) {
  return sizing.listFileUnreadText(fileName, reason);
}

export function listFileProblemText(fileName, problem) {
  return sizing.listFileProblemText(fileName, problem);
}

export function listFileTooLargeText(fileName, readCables) {
  return sizing.listFileTooLargeText(fileName, readCables);
}

// The page's words that hold a value, each written by the core (the fixed ones are in
// page_words.js): the names of the cable row numbered `row` (from 1) and its fields,
// { row, givenAs, size, entry, number }, a count field's name from its label, a
// cable chosen in a row that the list no longer holds,
export function cableRowNames(row) {
  return sizing.cableRowNames(row);
}

export function countFieldName(label) {
  return sizing.countFieldName(label);
}

export function notListedChoiceText(name) {
  return sizing.notListedChoiceText(name);
}

// the fill limit's mark on the wireway's bar, the choice of the browser's decimal
// symbol with the separator it gives now,
export function fillLimitMark(fillLimit) {
  return sizing.fillLimitMark(fillLimit);
}

export function browserSymbolChoice(separator) {
  return sizing.browserSymbolChoice(separator);
}

// the buttons that change and remove an entry of the user's list, named for it (as
// shownUserText gives it), an entry's diameter (as shownDiameter gives it) with its unit,
export function changeEntryName(name) {
  return sizing.changeEntryName(name);
}

export function removeEntryName(name) {
  return sizing.removeEntryName(name);
}

export function listedDiameterText(diameter) {
  return sizing.listedDiameterText(diameter);
}

// the name a schedule's results are saved under, and why a sheet could not be made.
export function resultsFileName(scheduleName) {
  return sizing.resultsFileName(scheduleName);
}

export function resultsWorkbookFileName(scheduleName) {
  return sizing.resultsWorkbookFileName(scheduleName);
}

export function resultsWorkbookNotMadeText(reason) {
  return sizing.resultsWorkbookNotMadeText(reason);
}

export function sheetNotMadeText(reason) {
  return sizing.sheetNotMadeText(reason);
}

// The core's rules for reading a workbook in the page (workbook.js), once the core is
// loaded.
export const workbook = {};
ready.then(() => Object.assign(workbook, workbookRules(sizing)));
