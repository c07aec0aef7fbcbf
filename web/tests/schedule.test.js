// A whole schedule opened in the page: every run sized in the browser, shown in a
// table with failed lines marked, and saved as the CSV of `tubora-calc schedule`.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { test, expect } from './fixtures.js';
import { tuboraCalc } from './site.js';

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
// An identifier that is not UTF-8 is saved as it came and shown with U+FFFD.
const scheduleBytes = Buffer.concat([Buffer.from(schedule), Buffer.from('Y\xff,cables,,10,2\r\n', 'latin1')]);

async function nativeCsv(text) {
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-schedule-'));
  try {
    const file = path.join(directory, 'schedule.csv');
    await writeFile(file, text);
    // Failed runs give exit status 1 with the CSV on standard output all the same.
    const run = promisify(execFile)(tuboraCalc, ['--decimal-separator', '.', 'schedule', file], { encoding: 'buffer' });
    return await run.then((done) => done.stdout, (failed) => failed.stdout);
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}

test('opened, shown with failed lines marked, and saved as tubora-calc writes it', async ({ calculator: page }) => {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'board-1.csv',
    mimeType: 'text/csv',
    buffer: scheduleBytes,
  });
  await expect(page.getByText('board-1.csv: 8 runs, 2 failed')).toBeVisible();
  const rows = page.locator('#schedule-rows tr');
  await expect(rows).toHaveCount(8);
  await expect(rows.nth(7).locator('th, td')).toHaveText(['Y\ufffd', 'sized', '20', '', '50', '']);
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

test('a file that is no schedule is reported beside the file field', async ({ calculator: page }) => {
  const field = page.getByLabel('open a schedule (CSV)');
  await field.setInputFiles({ name: 'notes.csv', mimeType: 'text/csv', buffer: Buffer.from('size,count\n2.5,4\n') });
  await expect(field).toHaveAttribute('aria-invalid', 'true');
  await expect(field).toHaveAccessibleDescription(
    'The first line of a schedule must be the header line id,mode,wireway followed by the row columns.',
  );
  await expect(page.locator('#schedule-results')).toBeHidden();
});

test('a file that cannot be read is reported beside the file field', async ({ calculator: page }) => {
  // As when the file is removed between choosing and reading it.
  await page.evaluate(() => {
    File.prototype.arrayBuffer = () =>
      Promise.reject(new DOMException('The file could not be read.', 'NotReadableError'));
  });
  const field = page.getByLabel('open a schedule (CSV)');
  await field.setInputFiles({ name: 'gone.csv', mimeType: 'text/csv', buffer: Buffer.from(schedule) });
  await expect(field).toHaveAttribute('aria-invalid', 'true');
  await expect(field).toHaveAccessibleDescription('The schedule cannot be read: The file could not be read.');
  await expect(page.locator('#schedule-results')).toBeHidden();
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
