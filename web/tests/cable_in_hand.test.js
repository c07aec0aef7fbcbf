// The cable in hand and the wireway on the wall: cable sizes given as outside
// diameters or taken from the user's own list, a wireway's inside size checked (fits,
// fill against the limit, room or shortfall), the hint beside an area below any whole
// cable, and the list kept, changed, imported and exported. The page's answers are
// compared line by line with the native tubora-calc's.
import { readFile } from 'node:fs/promises';
import { test, expect } from './fixtures.js';
import { addListEntry, typeInside, typeRows } from './cable_form.js';
import { nativeCsv, nativeLines } from './native_calc.js';

const wirewayNames = { Conduit: 'conduit', Ducting: 'ducting', Trunking: 'trunking' };
const sizeMarks = { area: '', diameter: 'd', list: '@' };

// What the page shows for a sized run, as tubora-calc --explain prints it.
async function shownLines(page) {
  await expect(page.locator('#sized')).toBeVisible();
  const explanation = await page.locator('#explanation-lines li').allTextContents();
  const area = `${await page.locator('#area-caption').textContent()}: ${await page.locator('#area').textContent()}`;
  const fit = (await page.locator('#fit').isVisible()) ? await page.locator('#fit-lines li').allTextContents() : [];
  return [...explanation, area, ...fit];
}

const cases = [
  {
    name: 'diameters and areas in conduit, too large for its inside diameter',
    locale: 'en-GB',
    wireway: 'Conduit',
    rows: [['17.02', '3', 'diameter'], ['2.5', '2', 'area']],
    inside: { shape: 'round', diameter: '17' },
  },
  {
    name: 'list entries in trunking with room to spare',
    locale: 'en-GB',
    wireway: 'Trunking',
    list: [{ name: 'SWA 4 3c', diameter: '17.02', note: 'maker A' }],
    rows: [['SWA 4 3c', '3', 'list'], ['10', '2', 'area'], ['8.6', '1', 'diameter']],
    inside: { shape: 'rectangular', width: '50', height: '50' },
  },
  {
    // 90.8 gives a minimum area of 227, one hundredth above the 226.98 of 17 mm.
    name: 'the inside area one hundredth short of the minimum',
    locale: 'en-GB',
    wireway: 'Conduit',
    rows: [['90.8', '1', 'area']],
    inside: { shape: 'round', diameter: '17' },
  },
  {
    name: 'everything with the decimal comma in ducting',
    locale: 'de-DE',
    wireway: 'Ducting',
    list: [{ name: 'NYM 3x1,5', diameter: '8,6', note: 'gemessen' }],
    rows: [['17,02', '1', 'diameter'], ['NYM 3x1,5', '2', 'list'], ['4,5', '2', 'area']],
    inside: { shape: 'rectangular', width: '37,5', height: '25,4' },
  },
  {
    name: 'diameters without a check',
    locale: 'en-GB',
    wireway: 'Ducting',
    rows: [['20', '1', 'diameter'], ['d2.5', '4', 'area']],
  },
];

for (const example of cases) {
  test.describe(example.name, () => {
    test.use({ locale: example.locale });

    test('the page answers as tubora-calc', async ({ calculator: page }) => {
      const separator = example.locale === 'de-DE' ? ',' : '.';
      for (const entry of example.list ?? []) await addListEntry(page, entry);
      await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
      await page.getByRole('radio', { name: example.wireway }).check();
      await typeRows(page, example.rows);
      if (example.inside) await typeInside(page, example.inside);
      await page.getByRole('button', { name: 'calculate' }).click();

      const args = ['cables', '--explain', '--wireway', wirewayNames[example.wireway]];
      if (example.inside) {
        const { shape, diameter, width, height } = example.inside;
        args.push('--fit', shape === 'round' ? diameter : `${width}x${height}`);
      }
      args.push(...example.rows.map(([size, number, givenAs]) => `${sizeMarks[givenAs]}${size}:${number}`));
      const listCsv = example.list
        ? `name,diameter,note\n${example.list.map((entry) => `"${entry.name}","${entry.diameter}","${entry.note}"`).join('\n')}\n`
        : null;
      const native = await nativeLines(args, { separator, listCsv });
      expect(native.status).toBe(0);
      expect(await shownLines(page)).toEqual(native.lines);
    });
  });
}

test('the fill is drawn against the limit, and a run that does not fit says so in words', async ({ calculator: page }) => {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await typeRows(page, [['100', '1', 'area']]);
  await typeInside(page, { shape: 'rectangular', width: '20', height: '25' });
  await page.getByRole('button', { name: 'calculate' }).click();
  // 100 of 500 mm²: a fifth of the bar, the limit's mark at 40 % of it.
  const fit = page.getByRole('region', { name: 'The wireway checked' });
  await expect(fit).toBeVisible();
  const bar = await page.locator('#fit-gauge').boundingBox();
  const fill = await page.locator('#fit-gauge .gauge-fill').boundingBox();
  const limit = await page.locator('#fit-gauge .gauge-limit').boundingBox();
  expect(Math.abs(fill.width - 0.2 * (bar.width - 4))).toBeLessThan(1.5);
  expect(Math.abs(limit.x - bar.x - 2 - 0.4 * (bar.width - 4))).toBeLessThan(2);
  await expect(page.locator('#fit-limit-label')).toHaveText('limit 40 %');
  await expect(fit).not.toHaveClass(/over-limit/);
  await expect(fit.getByText('Fits: yes, room for 100 mm square more cable cross-section')).toBeVisible();

  await page.getByLabel('number of cables, row 1', { exact: true }).fill('7');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(fit).toHaveClass(/over-limit/);
  await expect(page.locator('#fit-gauge')).toHaveClass(/beyond-full/);
  await expect(fit.getByText('Fill in % of the inside area: 140 (limit 40)')).toBeVisible();
  await expect(fit.getByText('Fits: no, short by 1250 mm square of inside area')).toBeVisible();

  // No inside size, no check.
  await page.getByLabel('inside width mm').fill('');
  await page.getByLabel('inside height mm').fill('');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.locator('#area')).toHaveText('1750');
  await expect(fit).toBeHidden();
});

test.describe('an inside size that cannot be used', () => {
  const examples = [
    { inside: { shape: 'round', diameter: '0' }, field: 'inside diameter mm', message: "The inside size '0' must be above 0 mm." },
    { inside: { shape: 'round', diameter: '17,5' }, field: 'inside diameter mm', message: "The inside size '17,5' is not a round wireway's inside diameter in mm" },
    // A round inside is one number, whatever the rectangular form would read.
    { inside: { shape: 'round', diameter: '50x50' }, field: 'inside diameter mm', message: "The inside size '50x50' is not a round wireway's inside diameter in mm: one number such as 17." },
    // The number at fault is marked, not the first of the two.
    { inside: { shape: 'rectangular', width: '50', height: '' }, field: 'inside height mm', message: "The inside size '50x' is not a size in mm" },
    { inside: { shape: 'rectangular', width: '50', height: 'abc' }, field: 'inside height mm', message: "The inside size '50xabc' is not a size in mm" },
    { inside: { shape: 'rectangular', width: 'abc', height: '50' }, field: 'inside width mm', message: "The inside size 'abcx50' is not a size in mm" },
  ];
  for (const example of examples) {
    test(JSON.stringify(example.inside), async ({ calculator: page }) => {
      await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
      await typeRows(page, [['10', '2', 'area']]);
      await typeInside(page, example.inside);
      await page.getByRole('button', { name: 'calculate' }).click();
      const field = page.getByLabel(example.field);
      await expect(field).toBeFocused();
      await expect(field).toHaveAttribute('aria-invalid', 'true');
      await expect(field).toHaveAccessibleDescription(new RegExp(`^${example.message.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`));
      await expect(page.locator('#check input[aria-invalid="true"]')).toHaveCount(1);
      await expect(page.locator('#result')).toBeHidden();
    });
  }
});

test.describe('the hint beside an area below any whole cable', () => {
  test.use({ locale: 'de-DE' });

  test('shows for such areas only, links to the diameter, and sizes what was typed', async ({ calculator: page }) => {
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    const field = page.getByLabel('cable size, row 1', { exact: true });
    const hint = page.locator('#cable-size-1-hint');
    for (const [text, shown] of [['4', true], ['4,99', true], ['-3', true], ['5', false], ['5,3', false], ['4.5', false], ['d4', false], ['', false]]) {
      await field.fill(text);
      if (shown) await expect(hint, text).toBeVisible();
      else await expect(hint, text).toBeHidden();
    }
    await field.fill('4');
    await expect(hint).toContainText('Smaller than any whole insulated cable');
    await expect(field).toHaveAccessibleDescription(/^Smaller than any whole insulated cable: a 1 mm² single-core wire is about 2,6 mm/);
    await page.getByLabel('number of cables, row 1', { exact: true }).fill('3');
    await page.getByRole('button', { name: 'calculate' }).click();
    const native = await nativeLines(['cables', '--explain', '4:3'], { separator: ',' });
    expect(await shownLines(page)).toEqual(native.lines);

    await page.getByRole('button', { name: 'give the outside diameter instead' }).click();
    await expect(page.getByLabel('size given as, row 1')).toHaveValue('diameter');
    await expect(field).toBeFocused();
    await expect(hint).toBeHidden();
    await page.keyboard.type('17,02');
    await page.getByRole('button', { name: 'calculate' }).click();
    await expect(page.locator('#explanation-lines li').first()).toHaveText(
      'row 1: outside diameter 17,02 mm, size 227,51 x number 3, running total 682,53',
    );
  });
});

test.describe('my cables', () => {
  const entryError = (page) => page.locator('#entry-error');

  test('entries are added, refused beside their field, changed, removed and kept in the browser', async ({ calculator: page }) => {
    await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02', note: 'maker A, sheet 12' });
    await addListEntry(page, { name: 'NYM 3x1.5', diameter: '8.6' });
    const list = page.getByRole('list', { name: 'My cables' });
    await expect(list.getByRole('listitem')).toHaveCount(2);
    await expect(list.getByRole('listitem').first()).toContainText('SWA 4 3c17.02 mmmaker A, sheet 12');

    for (const [entry, field, message] of [
      [{ name: 'SWA 4 3c', diameter: '20' }, 'name', "the name 'SWA 4 3c' is listed twice"],
      [{ name: '', diameter: '20' }, 'name', 'the cable has no name'],
      [{ name: 'H07', diameter: '0' }, 'outside diameter mm', "the diameter '0' of 'H07' is not a number of mm above 0"],
      [{ name: 'H07', diameter: '2,6' }, 'outside diameter mm', "the diameter '2,6' of 'H07' is not a number of mm above 0"],
    ]) {
      await addListEntry(page, entry);
      await expect(entryError(page)).toHaveText(message);
      const input = page.getByLabel(field, { exact: true });
      await expect(input).toBeFocused();
      await expect(input).toHaveAttribute('aria-invalid', 'true');
    }
    await expect(list.getByRole('listitem')).toHaveCount(2);

    // A row takes the entry; renaming the entry takes the row with it.
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await typeRows(page, [['SWA 4 3c', '2', 'list']]);
    await page.getByRole('button', { name: 'change SWA 4 3c' }).click();
    await page.getByLabel('name', { exact: true }).fill('SWA 4mm 3c');
    await page.getByRole('button', { name: 'save', exact: true }).click();
    await expect(page.getByLabel('cable from my cables, row 1')).toHaveValue('SWA 4mm 3c');
    await expect(list.getByRole('listitem').first()).toContainText('SWA 4mm 3c17.02 mm');

    // Kept across a reload, and a new tab, of the browser.
    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await expect(list.getByRole('listitem')).toHaveCount(2);
    await expect(page.getByLabel('cable from my cables, row 1')).toHaveValue('SWA 4mm 3c');

    // A removed entry is not silently dropped from the row: the run names it.
    await page.getByRole('button', { name: 'remove SWA 4mm 3c' }).click();
    await expect(list.getByRole('listitem')).toHaveCount(1);
    await expect(page.getByLabel('cable from my cables, row 1')).toHaveValue('SWA 4mm 3c');
    await page.getByRole('button', { name: 'calculate' }).click();
    const choice = page.getByLabel('cable from my cables, row 1');
    await expect(choice).toBeFocused();
    await expect(choice).toHaveAccessibleDescription("Row 1: the cable list has no cable named 'SWA 4mm 3c'");
  });

  test('a diameter typed with the comma is kept and shown with the symbol in use', async ({ calculator: page }) => {
    await page.getByLabel('decimal symbol').selectOption(',');
    await addListEntry(page, { name: 'SWA 4 3c', diameter: '17,02' });
    const list = page.getByRole('list', { name: 'My cables' });
    await expect(list).toContainText('17,02 mm');
    await page.getByLabel('decimal symbol').selectOption('.');
    await expect(list).toContainText('17.02 mm');
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await typeRows(page, [['SWA 4 3c', '1', 'list']]);
    await page.getByRole('button', { name: 'calculate' }).click();
    await expect(page.locator('#explanation-lines li').first()).toHaveText(
      'row 1: SWA 4 3c, outside diameter 17.02 mm, size 227.51 x number 1, running total 227.51',
    );
  });

  test('the exported file is what tubora-calc --cables reads, and imports back', async ({ calculator: page }) => {
    await addListEntry(page, { name: 'SWA "4" 3c, armoured', diameter: '17.02', note: 'maker A\'s sheet' });
    await addListEntry(page, { name: 'NYM 3x1.5', diameter: '8.6' });
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'export the list (CSV)' }).click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe('my-cables.csv');
    const file = await readFile(await saved.path(), 'utf8');
    expect(file.split('\n')[0]).toBe('name,diameter,note');
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await typeRows(page, [['SWA "4" 3c, armoured', '1', 'list'], ['NYM 3x1.5', '2', 'list']]);
    await page.getByRole('button', { name: 'calculate' }).click();
    const native = await nativeLines(['cables', '--explain', '@SWA "4" 3c, armoured:1', '@NYM 3x1.5:2'], { listCsv: file });
    expect(native.errors).toBe('');
    expect(await shownLines(page)).toEqual(native.lines);

    await page.getByRole('button', { name: 'remove NYM 3x1.5' }).click();
    page.once('dialog', (dialog) => dialog.accept());
    await page.getByLabel('import a list (CSV)').setInputFiles({ name: 'mine.csv', mimeType: 'text/csv', buffer: Buffer.from(file) });
    await expect(page.getByRole('list', { name: 'My cables' }).getByRole('listitem')).toHaveCount(2);
    await expect(page.locator('#my-cables-status')).toHaveText('2 cables read from mine.csv.');
  });

  test('a file that cannot be used is refused whole, with its line and reason, and nothing is lost', async ({ calculator: page }) => {
    await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02' });
    const manyLines = ['name,diameter', ...Array.from({ length: 100000 }, (_, i) => `cable ${i},${10 + (i % 50)}`), 'cable 7,12'];
    const files = [
      ['header.csv', 'cable,size\nA,10\n', 'line 1'],
      ['twice.csv', 'name,diameter\nA,10\nB,11\nA,12\n', "line 4: the name 'A' is listed twice"],
      ['broken-name.csv', 'name,diameter\n"A\nB",10\n', 'line 2'],
      ['zero.csv', 'name,diameter,note\nA,0,x\n', "line 2: the diameter '0' of 'A' is not a number of mm above 0"],
      ['binary.csv', Buffer.from([0x00, 0xff, 0x10, 0x80, 0x0a, 0x00]), 'line 1: it is not UTF-8 text'],
      ['many.csv', `${manyLines.join('\n')}\n`, "line 100002: the name 'cable 7' is listed twice"],
    ];
    for (const [name, content, reason] of files) {
      await page.getByLabel('import a list (CSV)').setInputFiles({ name, mimeType: 'text/csv', buffer: Buffer.from(content) });
      const problem = page.locator('#import-problem');
      await expect(problem).toContainText(`${name}: The cable list cannot be used, ${reason}`);
      await expect(problem).toContainText('Your cables are as they were.');
    }
    const list = page.getByRole('list', { name: 'My cables' });
    await expect(list.getByRole('listitem')).toHaveCount(1);
    await expect(list).toContainText('SWA 4 3c');

    // A good file replaces the list only when the user agrees.
    page.once('dialog', (dialog) => dialog.dismiss());
    await page.getByLabel('import a list (CSV)').setInputFiles({ name: 'other.csv', mimeType: 'text/csv', buffer: Buffer.from('name,diameter\nB,10\n') });
    await expect(page.locator('#import-problem')).toBeHidden();
    await expect(list.getByRole('listitem')).toHaveCount(1);
    await expect(list).toContainText('SWA 4 3c');
  });
});

test('a schedule takes sizes written @NAME from my cables, as tubora-calc --cables does', async ({ calculator: page }) => {
  await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02' });
  const schedule = [
    'id,mode,wireway,size,number,size,number',
    'A,cables,trunking 50x50,@SWA 4 3c,3,d8.6,2',
    'B,cables,conduit,@NYM,1',
    'C,cables,ducting,Ø20,1,2.5,4',
    '',
  ].join('\n');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'board.csv', mimeType: 'text/csv', buffer: Buffer.from(schedule) });
  await expect(page.getByText('board.csv: 3 runs, 1 failed')).toBeVisible();
  await expect(page.locator('#schedule-rows tr.failed td').last()).toHaveText("Row 1: the cable list has no cable named 'NYM'");
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'save the results (CSV)' }).click(),
  ]);
  const saved = await readFile(await download.path(), 'utf8');
  const native = await nativeCsv(schedule, '.', 'name,diameter\nSWA 4 3c,17.02\n');
  expect(saved).toBe(native.toString('utf8'));

  // Its sheet sizes the runs with the same list.
  await page.locator('#sheet-for-schedule').click();
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('#sheet-view')).toContainText('SWA 4 3c, outside diameter 17.02 mm');
});

test('nothing to size with a wireway checked: the lines apart, and that there is nothing to check', async ({ calculator: page }) => {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await typeRows(page, [['2.5', '0', 'area']]);
  await typeInside(page, { shape: 'round', diameter: '17' });
  await page.getByRole('button', { name: 'calculate' }).click();
  const [nothing, ...checkLines] = (await nativeLines(['cables', '--fit', '17', '2.5:0'])).lines;
  expect(checkLines).toHaveLength(3);
  await expect(page.locator('#nothing-to-size')).toHaveText(nothing);
  const fit = page.getByRole('region', { name: 'The wireway checked' });
  await expect(fit.locator('#fit-lines li')).toHaveText(checkLines);
  await expect(fit.locator('#fit-nothing')).toHaveText(/^Nothing to check: /);
  await expect(page.locator('#fit-gauge')).toBeHidden();
  // With something to size the bar is drawn again, without those words.
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('3');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.locator('#fit-gauge')).toBeVisible();
  await expect(fit.locator('#fit-nothing')).toBeHidden();
});

test.describe('user text that would reorder the text around it', () => {
  const override = '\u202E';  // RIGHT-TO-LEFT OVERRIDE
  const name = `PVC ${override}4 3c`;
  const shownName = 'PVC \\u202E4 3c';

  test('is shown escaped in the result, the message and the schedule, each user text set apart', async ({ calculator: page }) => {
    await addListEntry(page, { name, diameter: '12.1' });
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await typeRows(page, [[name, '1', 'list'], ['2.5', '2', 'area']]);
    await expect(page.locator('#cable-entry-1-name')).toHaveText(shownName);
    await page.getByRole('button', { name: 'calculate' }).click();
    const line = page.locator('#explanation-lines li').first();
    await expect(line).toHaveText(`row 1: ${shownName}, outside diameter 12.1 mm, size 114.99 x number 1, running total 114.99`);
    await expect(line.locator('bdi')).toHaveText([shownName]);
    expect(await page.locator('#result').textContent()).not.toContain(override);
    // The digits after the name stand after it on screen, in the order typed.
    const after = await line.evaluate((item) => {
      const range = document.createRange();
      const text = [...item.childNodes].find((node) => node.nodeType === Node.TEXT_NODE && node.textContent.includes('12.1'));
      const at = text.textContent.indexOf('12.1');
      range.setStart(text, at);
      range.setEnd(text, at + 4);
      return { digits: range.getBoundingClientRect().left, name: item.querySelector('bdi').getBoundingClientRect().right };
    });
    expect(after.digits).toBeGreaterThan(after.name);

    // A message quoting a size field, and a right-to-left name in a row of its own.
    await page.getByLabel('size given as, row 2').selectOption('area');
    await page.getByLabel('cable size, row 2', { exact: true }).fill(`1${override}2`);
    await page.getByRole('button', { name: 'calculate' }).click();
    const message = page.locator('#cable-size-2-error');
    await expect(message).toHaveText("'1\\u202E2' is not a valid floating point value.");
    await expect(message.locator('bdi')).toHaveText('1\\u202E2');

    await page.getByLabel('open a schedule (CSV)').setInputFiles({
      name: 'reordered.csv',
      mimeType: 'text/csv',
      buffer: Buffer.from(`id,mode,wireway,size,count\nDB${override}1-L2,conductors,,2.5,4\nשלום 12,conductors,,2.5,4\n`),
    });
    const ids = page.locator('#schedule-rows th');
    await expect(ids).toHaveText(['DB\\u202E1-L2', 'שלום 12']);
    await expect(ids.locator('bdi')).toHaveCount(2);
  });
});

test.describe('on a phone', () => {
  test.use({ viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });

  test("a row's chosen cable shows its whole name under the choice", async ({ calculator: page }) => {
    const names = ['PVC/SWA/PVC 4-core 16 mm² armoured, 0.6/1 kV, maker A', 'PVC/SWA/PVC 4-core 16 mm² armoured, 0.6/1 kV, maker B'];
    for (const name of names) await addListEntry(page, { name, diameter: '25.6' });
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await typeRows(page, [[names[1], '1', 'list']]);
    const choice = page.getByLabel('cable from my cables, row 1');
    const shown = page.locator('#cable-entry-1-name');
    await expect(shown).toHaveText(names[1]);
    const [choiceBox, shownBox] = [await choice.boundingBox(), await shown.boundingBox()];
    expect(shownBox.y).toBeGreaterThanOrEqual(choiceBox.y + choiceBox.height - 1);
    expect(shownBox.x + shownBox.width).toBeLessThanOrEqual(360);
    // Chosen anew, and given as an area again.
    await choice.selectOption(names[0]);
    await expect(shown).toHaveText(names[0]);
    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await expect(shown).toHaveText(names[0]);
    await page.getByLabel('size given as, row 1').selectOption('area');
    await expect(shown).toBeHidden();
  });
});
