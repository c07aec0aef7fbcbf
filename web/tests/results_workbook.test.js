// A schedule's results saved as a workbook from the page: the very bytes that
// `tubora-calc schedule --output FILE.xlsx` writes for the same schedule, and a workbook
// that cannot be written told in tubora-calc's words.
import { readFile } from 'node:fs/promises';
import { test, expect } from './fixtures.js';
import { nativeWorkbook } from './native_calc.js';

const cases = [
  {
    // Sized and failed runs, markup, the delimiter and a non-ASCII letter in ids.
    name: 'board-1.csv',
    separator: '.',
    text:
      'id,mode,wireway,size,count,size,count\r\nDB1-L1,conductors,,2.5,4,4,2\r\nDB1-P2,cables,ducting,10,2,4.5,3\r\n' +
      '"Riser, level 2",cables,trunking,16,3,25,1\r\nX1,cables,conduit,abc,2\r\nX2,conductors,,2.5,4,3,1\r\n' +
      '<b>tag</b>,conductors,,70,5\r\nZ,conductors,,1,0\r\nY\u00e9,cables,,10,2\r\n',
  },
  {
    // Ids a spreadsheet would take for formulas, and numbers of many digits.
    name: 'formulas',
    separator: '.',
    text:
      'id,mode,wireway,size,count\n=1+1,cables,,16.1,3\n+1,cables,,0.1,0.1\n-1,cables,,12.6,7\n' +
      '@SUM(A1),cables,,7.5,1\n"=HYPERLINK(""x"")",conductors,,50,5\n',
  },
  {
    // Decimal commas, as a spreadsheet saves them in semicolon CSV.
    name: 'komma.CSV',
    separator: ',',
    text: 'id;mode;wireway;size;count;size;count\nA;cables;ducting;10;2;4,5;3\nB;conductors;;2,5;4;4;2\nC;cables;conduit;4.5;3\nD;cables;;16,1;3\n',
  },
];

async function open(page, name, text, separator) {
  if (separator === ',') await page.getByLabel('decimal symbol', { exact: true }).selectOption(',');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name, mimeType: 'text/csv', buffer: Buffer.from(text) });
  await expect(page.locator('#schedule-summary')).toContainText(`${name}: `);
}

for (const { name, separator, text } of cases) {
  test(`${name}: saved as the workbook tubora-calc writes`, async ({ calculator: page }) => {
    await open(page, name, text, separator);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'save the results (xlsx)' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe(`${name.replace(/\.csv$/i, '')}-results.xlsx`);
    const saved = await readFile(await download.path());
    const { workbook } = await nativeWorkbook(text, separator);
    expect(workbook).not.toBeNull();
    expect(saved.length).toBe(workbook.length);
    expect(Buffer.compare(saved, workbook)).toBe(0);
    await expect(page.locator('#schedule-problem')).toBeHidden();
  });
}

test('a workbook that cannot be written is told with why, as tubora-calc tells it', async ({ calculator: page }) => {
  // No cell of a workbook holds more than 32,767 characters.
  const text = `id,mode,wireway,size,count\nA,cables,,10,2\n${'B'.repeat(40000)},cables,,10,2\n`;
  await open(page, 'long.csv', text, '.');
  await page.getByRole('button', { name: 'save the results (xlsx)' }).click();
  const { workbook, stderr } = await nativeWorkbook(text);
  expect(workbook).toBeNull();
  const why = stderr.match(/^Cannot write the results '[^']*': (.+)$/m)?.[1];
  expect(why).toMatch(/^row 3, column 1: /);
  await expect(page.locator('#schedule-problem')).toHaveText(`The results cannot be saved as a workbook: ${why}`);
  await expect(page.getByRole('button', { name: 'save the results (xlsx)' })).toBeEnabled();
});
