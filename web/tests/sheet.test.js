// The calculation sheet's print view, printed to PDF by headless chromium as "save as
// PDF" does and read back with poppler's tools: A4, fonts embedded, the CoC number and
// "sheet N of M" on every page, every run with its result in order; user text shown as
// text; the title fields kept for the next sheet.
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import AxeBuilder from '@axe-core/playwright';
import { addListEntry, typeInside, typeRows } from './cable_form.js';
import { test, expect } from './fixtures.js';

const run = promisify(execFile);

const title = {
  'CoC number': 'CoC <b>4711</b>',
  Installation: '<img src=x onerror=alert(1)> 12 Main Road, Ga-Rankuwa',
  Electrician: 'T. "Tebogo" Mokoena',
  'Registration number': 'IE-0815',
};

async function fillTitle(page) {
  for (const [caption, text] of Object.entries(title)) {
    await page.getByLabel(caption, { exact: true }).fill(text);
  }
  await page.getByLabel('Date', { exact: true }).fill('2026-12-15');
}

// The print view as PDF, read back: { pages: [text of each page], info, fonts }.
async function printed(page) {
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-sheet-'));
  try {
    const file = path.join(directory, 'sheet.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true });
    if (process.env.TUBORA_KEEP_SHEET) await run('cp', [file, process.env.TUBORA_KEEP_SHEET]);
    const info = (await run('pdfinfo', [file])).stdout;
    const fonts = (await run('pdffonts', [file])).stdout;
    const text = (await run('pdftotext', ['-layout', file, '-'])).stdout;
    const pages = text.split('\f').filter((pageText) => pageText.trim() !== '');
    return { info, fonts, pages };
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}

function expectPrintedSheet({ info, fonts, pages }, pageCount) {
  // Chromium sizes the page in whole pixels: 594.96 x 841.92 pts, which poppler names A4.
  expect(info).toMatch(/Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
  expect(info).toMatch(new RegExp(`Pages:\\s+${pageCount}\\n`));
  // pdffonts: two heading lines, then one line per font with "emb" as its fifth-last column.
  const fontLines = fonts.trim().split('\n').slice(2);
  expect(fontLines.length).toBeGreaterThan(0);
  for (const line of fontLines) expect(line.trim().split(/\s+/).at(-5)).toBe('yes');
  expect(pages).toHaveLength(pageCount);
  pages.forEach((pageText, index) => {
    expect(pageText).toContain(title['CoC number']);
    expect(pageText).toContain(`sheet ${index + 1} of ${pageCount}`);
    expect(pageText).toContain('sized by tubora');
  });
}

// Each text after the one before it in the printed text.
function expectInOrder(text, texts) {
  let from = 0;
  for (const wanted of texts) {
    const at = text.indexOf(wanted, from);
    expect(at, `"${wanted}" after position ${from}`).toBeGreaterThanOrEqual(0);
    from = at + wanted.length;
  }
}

test('one run: its inputs and result on an A4 sheet with the title block', async ({ calculator: page }) => {
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByLabel('count of 4 mm² conductors').fill('2');
  await page.getByRole('button', { name: 'calculate' }).click();
  const diameter = await page.locator('#diameter').textContent();
  const area = await page.locator('#area').textContent();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();

  // Markup typed by the user stays text.
  const view = page.locator('#sheet-view');
  await expect(view.locator('b, img')).toHaveCount(0);
  await expect(view).toContainText(title.Installation);

  const sheet = await printed(page);
  expectPrintedSheet(sheet, 1);
  const [text] = sheet.pages;
  expectInOrder(text, [title.Installation, title.Electrician, title['Registration number'], '2026-12-15']);
  expectInOrder(text, ['conductors', 'conduit', '2.5=4', '4=2', diameter, area, 'Signature']);
  // Nothing of the page's controls is printed.
  expect(text).not.toContain('calculate');
  expect(text).not.toContain('show the sheet');
});

test('a cable run by diameter and from the list, with its wireway checked', async ({ calculator: page }) => {
  await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02' });
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await typeRows(page, [['8.6', '3', 'diameter'], ['SWA 4 3c', '1', 'list']]);
  await typeInside(page, { shape: 'round', diameter: '20' });
  await page.getByRole('button', { name: 'calculate' }).click();
  const fitLines = await page.locator('#fit-lines li').allTextContents();
  expect(fitLines).toHaveLength(3);
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  const sheet = await printed(page);
  // The drawing, 100 mm high, takes the room of the signature line: that goes on over.
  expectPrintedSheet(sheet, 2);
  const text = sheet.pages.join('\n').replace(/\s+/g, ' ');
  expectInOrder(text, ['cables', 'conduit', 'd8.6:3', '@SWA 4 3c:1', 'inside size mm', '20']);
  expectInOrder(text, ['outside diameter 8.6 mm', 'SWA 4 3c, outside diameter 17.02 mm']);
  for (const line of fitLines) expect(text).toContain(line);
  // Too much cable for a 20 mm conduit: marked; and where the listed size came from.
  expect(fitLines.at(-1)).toMatch(/^Fits: no, short by /);
  expectInOrder(text, [fitLines.at(-1), '✗ does not fit', 'Cables of the cable list', 'SWA 4 3c', '17.02', 'Signature']);
  // The core's drawing between the result and how it came about: a circle a cable with
  // its row, the inside's outline, at 5:1 (20 mm drawn 100 mm wide); the 17.02 mm cable
  // leaves no place for the three others, which are counted under it.
  expectInOrder(text, [
    '✗ does not fit', 'inside diameter 20 mm, drawn at 5:1',
    '3 cables could not be placed in the drawing; the fill rule decides whether they fit', 'outside diameter 8.6 mm',
  ]);
  const drawing = page.locator('#sheet-view figure.sheet-drawing svg');
  await expect(drawing).toHaveAttribute('width', '100mm');
  await expect(drawing).toHaveAttribute('aria-label', 'inside diameter 20 mm, drawn at 5:1');
  const rows = await drawing.locator('circle[data-row]').evaluateAll((circles) => circles.map((c) => c.dataset.row));
  expect(rows).toEqual(['2']);
  await expect(drawing.locator('.inside')).toHaveCount(1);
  expect((await drawing.boundingBox()).width).toBeCloseTo((100 * 96) / 25.4, 0);
  expect((await new AxeBuilder({ page }).analyze()).violations.map((violation) => violation.id)).toEqual([]);
});

test('no accessibility violations with the title fields and the sheet on view', async ({ calculator: page }) => {
  const scanned = async () => (await new AxeBuilder({ page }).analyze()).violations.map((violation) => violation.id);
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await expect(page.getByLabel('CoC number', { exact: true })).toBeFocused();
  expect(await scanned()).toEqual([]);
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');
  expect(await scanned()).toEqual([]);
});

test('the title fields are kept for the next sheet', async ({ calculator: page }) => {
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');

  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await page.getByLabel('count of 1 mm² conductors').fill('3');
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  for (const [caption, text] of Object.entries(title)) {
    await expect(page.getByLabel(caption, { exact: true })).toHaveValue(text);
  }
  await expect(page.getByLabel('Date', { exact: true })).toHaveValue('2026-12-15');
});

test('a schedule: every run in order on numbered sheets, failed runs and the summary', async ({ calculator: page }) => {
  const lines = ['id,mode,wireway,size,count'];
  for (let k = 1; k <= 80; ++k) lines.push(`R${String(k).padStart(3, '0')},conductors,,2.5,${k}`);
  lines.push('<i>F</i>,cables,,x,1');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'board.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from(`${lines.join('\n')}\n`),
  });
  const rows = page.locator('#schedule-rows tr');
  await expect(rows).toHaveCount(81);
  // The results as the schedule's table shows them: the area of a sized run, the message
  // of a failed one.
  const expected = await rows.evaluateAll((all) =>
    all.map((row) => {
      const cells = [...row.querySelectorAll('th, td')].map((cell) => cell.textContent);
      return { id: cells[0], status: cells[1], result: row.classList.contains('failed') ? cells.at(-1) : cells[4] };
    }),
  );

  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('#sheet-view i')).toHaveCount(0);

  const sheet = await printed(page);
  expect(sheet.pages.length).toBeGreaterThan(1);
  expectPrintedSheet(sheet, sheet.pages.length);
  // The table's column captions head every page.
  for (const pageText of sheet.pages) expect(pageText).toMatch(/id\s+mode\s+wireway\s+rows\s+result\s+status/);
  const text = sheet.pages.join('\n');
  // A message wraps within its cell: its first words stand on the run's first line.
  expectInOrder(
    text,
    expected.flatMap(({ id, result }) => [id, result.split(' ').slice(0, 3).join(' ')]),
  );
  const counted = (status) => expected.filter((run) => run.status === status).length;
  expect(counted('cable-method')).toBeGreaterThan(0);
  const summary = `81 runs: ${counted('sized')} sized, 1 failed, ${counted('cable-method')} cable method`;
  expectInOrder(text, [summary, 'Signature']);
});

test('a schedule: every fit shown and counted, a run that does not fit marked, the list entries used', async ({ calculator: page }) => {
  await addListEntry(page, { name: 'SWA 4 3c', diameter: '18.3', note: 'maker A datasheet 2024' });
  await addListEntry(page, { name: 'Unused', diameter: '5', note: 'never named' });
  const schedule = [
    'id,mode,wireway,size,number,size,number',
    'F1,cables,conduit 17,90.8,1',
    'F2,cables,trunking 100x50,@SWA 4 3c,3,10,2',
    'F3,cables,ducting,10,2',
    'F4,cables,trunking 50x50,@SWA 4 3c,8',
  ];
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'fit.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from(`${schedule.join('\n')}\n`),
  });
  await expect(page.locator('#schedule-rows tr')).toHaveCount(4);
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  // The runs that do not fit stand out in print by more than colour: bold, a bar, the mark.
  const marked = page.locator('#sheet-view .sheet-run.does-not-fit');
  await expect(marked).toHaveCount(2);
  await expect(marked.first().locator('td').first()).toHaveCSS('font-weight', '700');
  await expect(marked.first().locator('th')).toHaveCSS('border-left-style', 'solid');
  await expect(page.locator('#sheet-view .sheet-run:not(.does-not-fit) td').first()).toHaveCSS('font-weight', '400');

  // The cells as the core words them: the wireway with its inside size, the fit lines
  // of schedule --fit after the explanation, the mark below the status.
  const cells = await page.locator('#sheet-view .sheet-run').evaluateAll((rows) =>
    rows.map((row) => [...row.querySelectorAll('th, td')].map((cell) => cell.textContent)),
  );
  expect(cells.map((row) => row[2])).toEqual(['conduit 17', 'trunking 100x50', 'ducting', 'trunking 50x50']);
  expect(cells.map((row) => row[5])).toEqual(['sized\n✗ does not fit', 'sized', 'sized', 'sized\n✗ does not fit']);
  expect(cells[0][4]).toContain(
    '\nConduit size in mm square: 227\nInside area in mm square: 226.98\nFill in % of the inside area: 40 (limit 40)\n' +
      'Fits: no, short by 0.02 mm square of inside area',
  );
  expect(cells[1][4]).toContain('\nFits: yes, room for ');
  expect(cells[2][4]).toMatch(/\nDucting size in mm square: 57\.14$/);
  expect(cells[3][4]).toContain('\nFits: no, short by 2175.91 mm square of inside area');

  const sheet = await printed(page);
  expectPrintedSheet(sheet, sheet.pages.length);
  const text = sheet.pages.join('\n').replace(/\s+/g, ' ');
  expectInOrder(text, [
    'F1', 'Conduit size in mm square: 227', 'F4', 'trunking',
    '4 runs: 4 sized (2 do not fit the wireway given)',
    'Cables of the cable list', 'name', 'diameter mm', 'note', 'SWA 4 3c', '18.3', 'maker A datasheet 2024', 'Signature',
  ]);
  expect(text.split('maker A datasheet 2024')).toHaveLength(2);
  expect(text).not.toContain('never named');
  // The drawings of the runs with an inside size after the table, each titled with its
  // id and verdict as the table words it.
  const titles = await page.locator('#sheet-view .sheet-drawings .sheet-drawing-title').allTextContents();
  expect(titles.map((titled) => titled.split(':')[0])).toEqual(['F1', 'F2', 'F4']);
  expect(titles[0]).toBe('F1: Fits: no, short by 0.02 mm square of inside area');
  await expect(page.locator('#sheet-view .sheet-drawings svg')).toHaveCount(3);
  expectInOrder(text, ['4 runs:', 'Cross-sections', 'F1: Fits: no', 'drawn at', 'F4: Fits: no', 'drawn at', 'Signature']);
});

test('a schedule that is not text gives its problem instead of a sheet', async ({ calculator: page }) => {
  const good = Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 's.csv', mimeType: 'text/csv', buffer: good });
  await expect(page.locator('#schedule-rows tr')).toHaveCount(1);
  // The file is replaced on the disk between sizing it and making its sheet.
  await page.evaluate(() => {
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function spoilt(message, ...rest) {
      if (message.sheetTitle) message.file = new File([new Uint8Array([0x41, 0xff, 0xfe, 0x0a])], 's.csv');
      return post.call(this, message, ...rest);
    };
  });
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('#sheet-problem')).toContainText('not UTF-8 text');
  await expect(page.locator('#sheet-view')).toBeHidden();
});

test('the sheet shows the run as it was calculated, whatever changes after', async ({ calculator: page }) => {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await typeRows(page, [['2.5', '3', 'area'], ['12.75', '2', 'area']]);
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.locator('#area')).toHaveText('82.5');
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  const view = page.locator('#sheet-view');
  await expect(view).toContainText('82.5');
  const shown = await view.textContent();

  // The decimal symbol changed: the sheet still reads the fields as they were calculated.
  await page.getByLabel('decimal symbol').selectOption(',');
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('#sheet-problem')).toBeHidden();
  await expect(view).toHaveText(shown);
  await expect(view).not.toContainText('not a valid');
  // ... and the symbol chosen stays in use.
  await expect(page.getByLabel('count of 2,5 mm² conductors')).toHaveCount(1);

  // A title that is refused leaves no sheet under the old one.
  await page.getByLabel('Installation', { exact: true }).fill('x'.repeat(201));
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('#sheet-problem')).toBeVisible();
  await expect(view).toBeHidden();
  await expect(page.locator('body')).not.toHaveAttribute('data-sheet', 'shown');
  await expect(view.locator('table')).toHaveCount(0);
});

test("a single run's sheet lists the rows the screen lists, and no others", async ({ calculator: page }) => {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await typeRows(page, [['2.5', '3', 'area'], ['', '', 'area'], ['25', '', 'area'], ['12.75', '2', 'area'], ['', '4', 'area']]);
  await page.getByRole('button', { name: 'calculate' }).click();
  const onScreen = await page.locator('#explanation-lines li').allTextContents();
  expect(onScreen.filter((line) => line.startsWith('row '))).toHaveLength(2);
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await fillTitle(page);
  await page.getByRole('button', { name: 'show the sheet' }).click();
  const view = page.locator('#sheet-view');
  await expect(view.locator('.sheet-line')).toHaveText(onScreen);
  await expect(view.locator('.sheet-captioned', { hasText: 'rows' }).locator('td')).toHaveText('2.5:3  12.75:2');
  await expect(view).not.toContainText('(empty)');
});
