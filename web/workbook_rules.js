// The core's rules that a workbook is read by (workbook.js), taken from a loaded core
// (sizing_web.js): the page's and the schedule worker's, each from its own copy.
export function workbookRules(sizing) {
  const rules = {};
  for (const name of [
    'mayBeWorkbook', 'checkWorkbookBytes', 'partsRefusal', 'manifestSaysEncrypted', 'documentTypeText',
    'workbookUnreadText', 'malformedPartText', 'scheduleRefusedText', 'numberFormatShowsDateOrTime', 'isErrorValue', 'daySerial',
  ]) {
    rules[name] = (...args) => sizing[name](...args);
  }
  rules.cellKinds = sizing.cellKinds();
  rules.limits = sizing.workbookLimits();
  rules.protectedWorkbook = sizing.protectedWorkbook();
  rules.noSheetText = sizing.noSheetText();
  rules.archiveDamages = sizing.archiveDamages();
  return rules;
}
