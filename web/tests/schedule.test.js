// A whole schedule opened in the page: every run sized in the browser's schedule
// worker, shown in a table with failed lines marked, and saved as the CSV of
// `tubora-calc schedule`, exactly as the table shows it.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test, expect } from './fixtures.js';
import { nativeCsv } from './native_calc.js';

const schedule = [
  'id,mode,wireway,size,count,size,count',
  'DB1-L1,conductors,,2.5,4,4,2',
  'DB1-P2,cables,ducting,10,2,4.5,3',
  '"Riser, level 2",cables,trunking,16,3,25,1',
  'X1,cables,conduit,abc,2',
  'X2,conductors,,2.5,4,3,1',
  '<b>tag</b>,conductors,,70,5',
  'Z,conductors,,1,0',
  '',
].join('\r\n');
const scheduleBytes = Buffer.from(`${schedule}Y\u00e9,cables,,10,2\r\n`);

test('opened, shown with failed lines marked, and saved as tubora-calc writes it', async ({ calculator: page }) => {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'board-1.csv',
    mimeType: 'text/csv',
    buffer: scheduleBytes,
  });
  await expect(page.getByText('board-1.csv: 8 runs, 2 failed')).toBeVisible();
  const rows = page.locator('#schedule-rows tr');
  await expect(rows).toHaveCount(8);
  await expect(rows.nth(7).locator('th, td')).toHaveText(['Y\u00e9', 'sized', '20', '', '50', '']);
  await expect(rows.nth(0).locator('th, td')).toHaveText(['DB1-L1', 'sized', '90', '20', '314.15', '']);
  await expect(rows.nth(2).locator('th')).toHaveText('Riser, level 2');
  await expect(rows.nth(3)).toHaveClass('failed');
  await expect(rows.nth(3).locator('td').last()).toHaveText("'abc' is not a valid floating point value.");
  await expect(rows.nth(4)).toHaveClass('failed');
  await expect(rows.nth(4).locator('td').last()).toContainText("Line 6: Unknown conductor size '3'");
  // Text from the file stays text.
  await expect(rows.nth(5).locator('th')).toHaveText('<b>tag</b>');
  await expect(rows.nth(5).locator('b')).toHaveCount(0);
  await expect(rows.nth(5).locator('td').first()).toHaveText('cable-method');
  await expect(page.locator('#schedule-rows tr.failed')).toHaveCount(2);

  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'save the results (CSV)' }).click(),
  ]);
  expect(download.suggestedFilename()).toBe('board-1-results.csv');
  const saved = await readFile(await download.path());
  const native = await nativeCsv(scheduleBytes);
  expect(saved.toString('latin1')).toBe(native.toString('latin1'));
});

test.describe('a German-language browser', () => {
  test.use({ locale: 'de-DE' });

  test('saves what the table shows, after the decimal symbol changed', async ({ calculator: page }) => {
    const text = 'id,mode,wireway,size,count,size,count\nA,cables,ducting,"10","2","4,5","3"\nB,conductors,,"2,5",4,4,2\nC,cables,conduit,4.5,3\n';
    await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'de.csv', mimeType: 'text/csv', buffer: Buffer.from(text) });
    await expect(page.locator('#schedule-summary')).toHaveText(
      'de.csv: 3 runs, 1 failed; numbers read with "," as the decimal symbol. 1 run failed on numbers written with \'.\', ' +
        "while ',' is the decimal symbol in use; choose '.' as the decimal symbol in the settings and open the file again to read them",
    );
    const rows = page.locator('#schedule-rows tr');
    await expect(rows.locator('td:nth-child(2)')).toHaveText(['sized', 'sized', 'failed']);

    await page.getByLabel('decimal symbol', { exact: true }).selectOption('.');
    await expect(page.locator('#schedule-note')).toHaveText('The decimal symbol is now "."; open the file again to size it with that.');
    await expect(rows.locator('td:nth-child(2)')).toHaveText(['sized', 'sized', 'failed']);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'save the results (CSV)' }).click(),
    ]);
    const saved = (await readFile(await download.path())).toString();
    expect(saved).toBe((await nativeCsv(text, ',')).toString());
    expect(saved.split('\n').slice(1, 4).map((line) => line.split(',')[1])).toEqual(['sized', 'sized', 'failed']);
  });
});

test('a long schedule is sized with progress in runs and bytes, and the next one replaces it', async ({ calculator: page }) => {
  const lines = ['id,mode,wireway,size,number'];
  for (let run = 1; run <= 120000; ++run) lines.push(`R${run},cables,ducting,${run % 50}.5,${run % 9 === 0 ? 'x' : (run % 7) + 1}`);
  const text = `${lines.join('\n')}\n`;
  // Every state of the progress bar, as the page sets it.
  await page.evaluate(() => {
    window.progressSeen = [];
    const bar = document.getElementById('schedule-progress-bar');
    new MutationObserver(() => window.progressSeen.push({ value: bar.value, max: bar.max, text: bar.getAttribute('aria-valuetext') }))
      .observe(bar, { attributes: true, attributeFilter: ['aria-valuetext'] });
  });
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'long.csv', mimeType: 'text/csv', buffer: Buffer.from(text) });
  await expect(page.getByText('long.csv: 120000 runs, 13333 failed')).toBeVisible({ timeout: 60000 });
  await expect(page.getByRole('progressbar')).toBeHidden();
  const seen = await page.evaluate(() => window.progressSeen);
  const midway = seen.filter(({ text: said }) => !/^0 runs/.test(said) && !said.startsWith('120000 runs'));
  expect(midway.length).toBeGreaterThan(0);
  expect(midway[0].text).toMatch(/^\d+ runs sized, \d+ kB of \d+ kB read$/);
  expect(seen.map(({ value }) => value)).toEqual([...seen.map(({ value }) => value)].sort((a, b) => a - b));
  expect(seen.at(-1).value).toBe(text.length);
  await expect(page.locator('#schedule-rows tr')).toHaveCount(500);
  await page.getByLabel('failed runs only').check();
  await expect(page.locator('#schedule-rows tr').first().locator('th')).toHaveText('R9');

  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'short.csv', mimeType: 'text/csv', buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n') });
  await expect(page.getByText('short.csv: 1 run, 0 failed')).toBeVisible();
  await expect(page.locator('#schedule-rows tr')).toHaveCount(1);
  await expect(page.getByLabel('failed runs only')).not.toBeChecked();
});

test('"stop" ends the sizing and keeps nothing of it', async ({ calculator: page }) => {
  // The file reaches the worker only when the test says, so that it is still being
  // sized when "stop" is pressed.
  await page.evaluate(() => {
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function held(...message) {
      window.release = () => post.apply(this, message);
    };
  });
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'big.csv', mimeType: 'text/csv', buffer: Buffer.from(schedule) });
  const progress = page.getByRole('progressbar', { name: 'sizing big.csv' });
  await expect(progress).toBeVisible();
  await expect(progress).toHaveAttribute('aria-valuetext', /^0 runs sized, 0 kB of 0 kB read$/);
  await page.getByRole('button', { name: 'stop' }).focus();
  await page.keyboard.press('Enter');
  await expect(progress).toBeHidden();
  await expect(page.getByRole('status').filter({ hasText: 'Stopped' })).toHaveText('Stopped: big.csv was not sized to its end, and nothing of it is kept.');
  await expect(page.getByLabel('open a schedule (CSV)')).toBeFocused();
  await page.evaluate(() => window.release());
  await page.waitForTimeout(500);
  await expect(page.locator('#schedule-results')).toBeHidden();
});

const utf8Schedule = 'id,mode,wireway,size,count\nKüche,conductors,,2.5,4\nBad,cables,,x,1\n';
const encodings = [
  { name: 'UTF-16 little-endian with a byte-order mark', bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(utf8Schedule, 'utf16le')]) },
  { name: 'UTF-16 big-endian with a byte-order mark', bytes: Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from(utf8Schedule, 'utf16le').swap16()]) },
  { name: 'UTF-8 with a byte-order mark', bytes: Buffer.from(`\ufeff${utf8Schedule}`) },
  { name: 'Semicolons between the fields', bytes: Buffer.from(utf8Schedule.replaceAll(',', ';')) },
  { name: 'UTF-16 with tabs between the fields', bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(utf8Schedule.replaceAll(',', '\t'), 'utf16le')]) },
];
for (const { name, bytes } of encodings) {
  test(`${name} is read as its text`, async ({ calculator: page }) => {
    await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'unicode.csv', mimeType: 'text/csv', buffer: bytes });
    await expect(page.getByText('unicode.csv: 2 runs, 1 failed')).toBeVisible();
    await expect(page.locator('#schedule-rows tr th')).toHaveText(['Küche', 'Bad']);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'save the results (CSV)' }).click(),
    ]);
    expect((await readFile(await download.path())).toString()).toBe((await nativeCsv(utf8Schedule)).toString());
  });
}

const notText = [
  { name: 'Latin-1', bytes: Buffer.from('id,mode,wireway,size,count\nK\xfcche,conductors,,2.5,4\n', 'latin1') },
  { name: 'UTF-8 cut inside a character at the end', bytes: Buffer.concat([Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n'), Buffer.from([0xc3])]) },
  { name: 'UTF-16 without a byte-order mark', bytes: Buffer.from(utf8Schedule, 'utf16le') },
];
for (const { name, bytes } of notText) {
  test(`${name} is reported as not UTF-8 text`, async ({ calculator: page }) => {
    const field = page.getByLabel('open a schedule (CSV)');
    await field.setInputFiles({ name: 'other.csv', mimeType: 'text/csv', buffer: bytes });
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expect(field).toHaveAccessibleDescription(
      'The schedule is not UTF-8 text (nor UTF-16 with a byte-order mark): save it from the spreadsheet as CSV UTF-8',
    );
    await expect(page.locator('#schedule-results')).toBeHidden();
  });
}

test('a file that is no schedule is reported beside the file field', async ({ calculator: page }) => {
  const field = page.getByLabel('open a schedule (CSV)');
  await field.setInputFiles({ name: 'notes.csv', mimeType: 'text/csv', buffer: Buffer.from('size,count\n2.5,4\n') });
  await expect(field).toHaveAttribute('aria-invalid', 'true');
  await expect(field).toHaveAccessibleDescription(
    'The first line of a schedule must be the header line id,mode,wireway followed by the row columns; the first line is size,count.',
  );
  await expect(page.locator('#schedule-results')).toBeHidden();
});

test('a file that cannot be read is reported beside the file field', async ({ calculator: page }) => {
  // The file is removed between choosing and reading it: it reaches the worker only
  // once it is gone.
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-gone-'));
  try {
    const file = path.join(directory, 'gone.csv');
    await writeFile(file, schedule);
    await page.evaluate(() => {
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function held(...message) {
        window.release = () => post.apply(this, message);
      };
    });
    const field = page.getByLabel('open a schedule (CSV)');
    await field.setInputFiles(file);
    await page.waitForFunction(() => window.release);
    await rm(file);
    await page.evaluate(() => window.release());
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expect(field).toHaveAccessibleDescription(/^The schedule cannot be read: \S.*/);
    await expect(page.locator('#schedule-results')).toBeHidden();
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
});

test('a long schedule is listed a page at a time, or only its failed runs', async ({ calculator: page }) => {
  const lines = ['id,mode,wireway,size,count'];
  for (let run = 1; run <= 1234; ++run) lines.push(`R${run},conductors,,2.5,${run % 100 === 0 ? 'x' : run % 7}`);
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'long.csv', mimeType: 'text/csv', buffer: Buffer.from(lines.join('\n')) });
  await expect(page.getByText('long.csv: 1234 runs, 12 failed')).toBeVisible();
  const rows = page.locator('#schedule-rows tr');
  await expect(rows).toHaveCount(500);
  await page.getByRole('button', { name: 'show 500 more of 734' }).click();
  await expect(rows).toHaveCount(1000);
  await expect(rows.nth(999).locator('th')).toHaveText('R1000');
  await page.getByRole('button', { name: 'show 234 more of 234' }).click();
  await expect(rows).toHaveCount(1234);
  await expect(page.locator('#more-runs')).toBeHidden();

  await page.getByLabel('failed runs only').check();
  await expect(rows).toHaveCount(12);
  await expect(rows.locator('th')).toHaveText(Array.from({ length: 12 }, (_, i) => `R${(i + 1) * 100}`));
  await page.getByLabel('failed runs only').uncheck();
  await expect(rows).toHaveCount(500);
});

test('lines taken into a run by an unclosed quotation mark are counted as unanswered', async ({ calculator: page }) => {
  const text = 'id,mode,wireway,size,count\nA,conductors,,2.5,"4\nB,conductors,,2.5,4\nC,conductors,,4,2\n';
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'quote.csv', mimeType: 'text/csv', buffer: Buffer.from(text) });
  await expect(page.getByText('quote.csv: 1 run, 1 failed, 2 lines unanswered')).toBeVisible();
  await expect(page.locator('#schedule-rows tr.failed')).toHaveCount(1);
});

test('lines taken into a run by a stray quotation mark closed lines later are counted as unanswered', async ({ calculator: page }) => {
  const text = 'id,mode,wireway,size,count\n"A,conductors,,2.5,4\nB,conductors,,2.5,4\n"C",conductors,,4,2\nD,conductors,,4,2\n';
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'stray.csv', mimeType: 'text/csv', buffer: Buffer.from(text) });
  await expect(page.getByText('stray.csv: 2 runs, 1 failed, 2 lines unanswered')).toBeVisible();
  await expect(page.locator('#schedule-rows tr.failed td').last()).toContainText('lines 3 to 4 went unanswered');
});
