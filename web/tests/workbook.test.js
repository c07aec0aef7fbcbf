// Schedules opened as workbooks in the page: LibreOffice Calc's .xlsx and .ods saved
// from the CSV fixtures answer as the CSV; the workbooks that fail a run or are refused
// give tubora-calc's own words for the same file; a workbook of several sheets offers
// them by name. "My cables" imported from a workbook are the CSV's.
import { execFile } from 'node:child_process';
import { copyFile, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { test, expect } from './fixtures.js';
import { nativeCsv } from './native_calc.js';
import { tuboraCalc } from './site.js';

const run = promisify(execFile);
const fixtures = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/calc/workbooks');
let work = '';
const longRuns = 30000;
const cablesCsv = 'name,diameter,note\nSWA 4 3c,17.02,maker A datasheet\nNYM-J 3x1.5,8.6,\n';

test.beforeAll(async () => {
  test.setTimeout(180000);
  work = await mkdtemp(path.join(os.tmpdir(), 'tubora-workbooks-'));
  for (const name of ['sized.csv', 'failing.csv']) await copyFile(path.join(fixtures, name), path.join(work, name));
  await writeFile(path.join(work, 'dated.csv'), 'id,mode,wireway,size,number\nB1,cables,,2024-05-01,1\nB2,cables,,4,1\n');
  await writeFile(path.join(work, 'cables.csv'), cablesCsv);
  await writeFile(path.join(work, 'dated-cables.csv'), 'name,diameter\nSWA,2024-05-01\n');
  const long = ['id,mode,wireway,size,number'];
  for (let run = 1; run <= longRuns; ++run) long.push(`L${run},cables,ducting,${run % 50}.5,${(run % 7) + 1}`);
  await writeFile(path.join(work, 'long.csv'), `${long.join('\n')}\n`);
  // LibreOffice wants a home and a profile of its own.
  const env = { ...process.env, HOME: work, LC_ALL: 'C', TZ: 'UTC' };
  const soffice = (format, files) =>
    run('soffice', [`-env:UserInstallation=file://${work}/profile`, '--headless', '--convert-to', format, '--outdir', work, ...files.map((file) => path.join(work, file))], { env });
  await soffice('xlsx', ['sized.csv', 'failing.csv', 'dated.csv', 'cables.csv', 'dated-cables.csv', 'long.csv']);
  await soffice('ods', ['sized.csv', 'failing.csv', 'dated.csv', 'cables.csv']);
  await soffice('xls', ['sized.csv']);
  for (const kind of ['two-sheets', 'merged', 'no-result', 'error-values', 'inline', 'escaped', 'entities', 'bomb', 'protected', 'encrypted']) {
    await run('python3', [path.join(fixtures, 'make_workbook.py'), kind, path.join(work, `${kind}.xlsx`)]);
  }
  await writeFile(path.join(work, 'damaged.xlsx'), (await readFile(path.join(work, 'sized.xlsx'))).subarray(0, 3000));
});

test.afterAll(async () => {
  if (work) await rm(work, { recursive: true, force: true });
});

// The native tubora-calc's answers and error output for a workbook.
async function native(file, args = []) {
  const done = await run(tuboraCalc, ['schedule', ...args, path.join(work, file)], { encoding: 'buffer' }).then(
    (ok) => ok,
    (failed) => failed,
  );
  return { stdout: done.stdout, stderr: done.stderr.toString() };
}

async function open(page, file) {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: file, mimeType: 'application/octet-stream', buffer: await readFile(path.join(work, file)) });
}

async function saved(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'save the results (CSV)' }).click()]);
  return readFile(await download.path());
}

const sizedCsv = async () => nativeCsv(await readFile(path.join(work, 'sized.csv')));

for (const kind of ['xlsx', 'ods']) {
  test(`a LibreOffice ${kind} workbook answers as the CSV it was saved from`, async ({ calculator: page }) => {
    await open(page, `sized.${kind}`);
    await expect(page.locator('#schedule-summary')).toContainText(`sized.${kind}:`);
    await expect(page.locator('#schedule-sheet-choice')).toBeHidden();
    expect((await saved(page)).toString()).toBe((await sizedCsv()).toString());
  });
}

// Files named as something else are told apart by their bytes.
test('a workbook is read whatever its name', async ({ calculator: page }) => {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'board.csv', mimeType: 'text/csv', buffer: await readFile(path.join(work, 'sized.ods')) });
  await expect(page.locator('#schedule-summary')).toContainText('board.csv:');
  expect((await saved(page)).toString()).toBe((await sizedCsv()).toString());
});

// Failed runs name the sheet's rows and cells exactly as tubora-calc does; text written
// inline and escaped text read as tubora-calc reads them.
for (const file of ['failing.xlsx', 'failing.ods', 'dated.xlsx', 'dated.ods', 'no-result.xlsx', 'merged.xlsx', 'error-values.xlsx', 'inline.xlsx', 'escaped.xlsx']) {
  test(`${file} answers as tubora-calc answers it`, async ({ calculator: page }) => {
    await open(page, file);
    await expect(page.locator('#schedule-summary')).toContainText(`${file}:`);
    expect((await saved(page)).toString()).toBe((await native(file)).stdout.toString());
  });
}

test('the answers name the cell at fault', async ({ calculator: page }) => {
  await open(page, 'no-result.xlsx');
  await expect(page.locator('#schedule-rows tr.failed td').last()).toHaveText(
    'Row 2: D2 holds a formula with no stored result: open and save the workbook in a spreadsheet program.',
  );
});

const refusals = [
  ['bomb.xlsx', 'would expand to 16777216 bytes'],
  ['protected.xlsx', 'protected with a password'],
  ['encrypted.xlsx', 'protected with a password'],
  ['entities.xlsx', 'xl/sharedStrings.xml declares a document type'],
  ['damaged.xlsx', "the workbook's archive is damaged: "],
  ['sized.xls', 'Excel 97-2003 workbook'],
];
for (const [file, words] of refusals) {
  test(`${file} is refused in tubora-calc's words, nothing sized`, async ({ calculator: page }) => {
    await open(page, file);
    const problem = page.locator('#schedule-problem');
    await expect(problem).toContainText(words);
    const message = await problem.textContent();
    expect((await native(file)).stderr).toContain(message);
    await expect(page.locator('#schedule-results')).toBeHidden();
  });
}

test('a damaged archive is refused', async ({ calculator: page }) => {
  const bytes = (await readFile(path.join(work, 'sized.xlsx'))).subarray(0, 3000);
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'damaged.xlsx', mimeType: 'application/octet-stream', buffer: bytes });
  await expect(page.locator('#schedule-problem')).toContainText("The schedule cannot be read: the workbook's archive is damaged");
  await expect(page.locator('#schedule-results')).toBeHidden();
});

// The sheet is read away from the page: the worker is handed the file itself, and the
// bytes read move while no run is sized yet.
test('a long workbook is read in the worker with progress, then sized as its CSV', async ({ calculator: page }) => {
  await page.evaluate(() => {
    window.handed = [];
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function recorded(message, ...rest) {
      window.handed.push({ members: Object.keys(message).sort(), file: message.file?.name, sheet: message.sheet });
      return post.call(this, message, ...rest);
    };
    window.progressSeen = [];
    const bar = document.getElementById('schedule-progress-bar');
    new MutationObserver(() => window.progressSeen.push({ value: bar.value, max: bar.max, text: bar.getAttribute('aria-valuetext') }))
      .observe(bar, { attributes: true, attributeFilter: ['aria-valuetext'] });
  });
  const bytes = await readFile(path.join(work, 'long.xlsx'));
  await open(page, 'long.xlsx');
  await expect(page.locator('#schedule-summary')).toContainText(`long.xlsx: ${longRuns} runs, 0 failed`, { timeout: 60000 });
  expect(await page.evaluate(() => window.handed)).toEqual([{ members: ['cables', 'file', 'separator', 'sheet'], file: 'long.xlsx', sheet: null }]);
  const seen = await page.evaluate(() => window.progressSeen);
  const reading = seen.filter(({ text }) => text.startsWith('0 runs sized') && !text.startsWith('0 runs sized, 0 kB'));
  expect(reading.length).toBeGreaterThan(0);
  expect(reading.every(({ value, max }) => value > 0 && value <= max && max === bytes.length)).toBe(true);
  expect(seen.map(({ value }) => value)).toEqual([...seen.map(({ value }) => value)].sort((a, b) => a - b));
  expect(seen.at(-1).value).toBe(bytes.length);
  expect((await saved(page)).toString()).toBe((await nativeCsv(await readFile(path.join(work, 'long.csv')))).toString());
});

test('a workbook of several sheets reads the first and offers the others by name', async ({ calculator: page }) => {
  await open(page, 'two-sheets.xlsx');
  const choice = page.getByLabel('sheet of the workbook');
  await expect(choice).toBeVisible();
  await expect(choice.locator('option')).toHaveText(['Notes', 'Runs']);
  await expect(choice).toHaveValue('Notes');
  const first = await page.locator('#schedule-problem').textContent();
  expect((await native('two-sheets.xlsx')).stderr).toContain(first);

  await choice.selectOption('Runs');
  await expect(page.locator('#schedule-summary')).toContainText('two-sheets.xlsx: 1 run');
  expect((await saved(page)).toString()).toBe((await native('two-sheets.xlsx', ['--sheet', 'Runs'])).stdout.toString());
});

const keptList = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('tubora.cables.kept')));

for (const kind of ['xlsx', 'ods']) {
  test(`my cables imported from a ${kind} workbook are the CSV's`, async ({ calculator: page }) => {
    await page.getByLabel('import a list (CSV)').setInputFiles({ name: 'cables.csv', mimeType: 'text/csv', buffer: Buffer.from(cablesCsv) });
    await expect(page.locator('#my-cables-status')).toHaveText('2 cables read from cables.csv.');
    const fromCsv = await keptList(page);
    expect(fromCsv).toHaveLength(2);

    page.once('dialog', (dialog) => dialog.accept());
    await page.getByLabel('import a list (CSV)').setInputFiles({ name: `cables.${kind}`, mimeType: 'application/octet-stream', buffer: await readFile(path.join(work, `cables.${kind}`)) });
    await expect(page.locator('#my-cables-status')).toHaveText(`2 cables read from cables.${kind}.`);
    expect(await keptList(page)).toEqual(fromCsv);
  });
}

test('a cable list workbook that cannot be used names its row and cell, and one refused its reason', async ({ calculator: page }) => {
  await page.getByLabel('import a list (CSV)').setInputFiles({ name: 'dated-cables.xlsx', mimeType: 'application/octet-stream', buffer: await readFile(path.join(work, 'dated-cables.xlsx')) });
  await expect(page.locator('#import-problem')).toContainText('The cable list cannot be used, row 2: B2 holds a date or a time where a number belongs');
  await page.getByLabel('import a list (CSV)').setInputFiles({ name: 'protected.xlsx', mimeType: 'application/octet-stream', buffer: await readFile(path.join(work, 'protected.xlsx')) });
  await expect(page.locator('#import-problem')).toContainText('the workbook is protected with a password');
  expect(await keptList(page)).toBeNull();
});

// The calculation sheet's view, made for a schedule file and the title fields given.
async function sheetView(page, name, buffer) {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name, mimeType: 'application/octet-stream', buffer });
  await expect(page.locator('#schedule-summary')).toContainText(`${name}:`);
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  const title = { 'CoC number': 'CoC 4711', Installation: '12 Main Road', Electrician: 'T. Mokoena', 'Registration number': 'IE-0815', Date: '2026-12-15' };
  for (const [caption, text] of Object.entries(title)) await page.getByLabel(caption, { exact: true }).fill(text);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');
  return page.locator('#sheet-view').innerText();
}

test("a workbook schedule's calculation sheet is the CSV's", async ({ calculator: page }) => {
  const fromCsv = await sheetView(page, 'sized.csv', await readFile(path.join(work, 'sized.csv')));
  expect(fromCsv).toContain('Riser, level 2');
  for (const kind of ['xlsx', 'ods']) {
    const fromWorkbook = await sheetView(page, `sized.${kind}`, await readFile(path.join(work, `sized.${kind}`)));
    expect(fromWorkbook.replaceAll(`sized.${kind}`, 'sized.csv')).toBe(fromCsv);
  }
});
