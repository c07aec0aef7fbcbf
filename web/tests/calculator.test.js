// The calculation command on the page: the worked examples of both methods, the
// switch above the largest conduit, a zero result, errors beside their field, and
// Enter, the wireway choice, added rows and reset.
import { test, expect } from './fixtures.js';

async function typeConductors(page, counts) {
  for (const [size, count] of Object.entries(counts)) {
    await page.getByLabel(`count of ${size} mm² conductors`, { exact: true }).fill(count);
  }
}

async function typeCables(page, rows) {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  for (const [index, [size, number]] of rows.entries()) {
    await page.getByLabel(`cable size, row ${index + 1}`, { exact: true }).fill(size);
    await page.getByLabel(`number of cables, row ${index + 1}`, { exact: true }).fill(number);
  }
}

const output = (page, caption) => page.getByRole('status', { name: caption, exact: true });
const calculate = (page) => page.getByRole('button', { name: 'calculate', exact: true }).click();

test.describe('conductors', () => {
  const examples = [
    { counts: { 2.5: '4', 4: '2' }, diameter: '20', area: '314.15', lastLine: 'a 20 mm conduit takes totals up to 90: no spare; 25 mm takes up to 144' },
    { counts: { 1: '80' }, diameter: '50', area: '1963.49', lastLine: 'a 50 mm conduit takes totals up to 640: no spare; no conduit of the table takes more' },
    { counts: { 1: '-5' }, diameter: '20', area: '314.15', lastLine: 'a 20 mm conduit takes totals up to 90: 130 to spare; 25 mm takes up to 144' },
    { counts: { 16: '$A', 1.5: '' }, diameter: '50', area: '1963.49', lastLine: 'a 50 mm conduit takes totals up to 640: 220 to spare; no conduit of the table takes more' },
  ];
  for (const example of examples) {
    test(`sizes ${JSON.stringify(example.counts)}`, async ({ calculator: page }) => {
      await typeConductors(page, example.counts);
      await calculate(page);
      await expect(output(page, 'Conduit diameter in mm')).toHaveText(example.diameter);
      await expect(output(page, 'Conduit cross area mm square')).toHaveText(example.area);
      await expect(page.getByRole('heading', { name: 'How it came about' })).toBeVisible();
      await expect(page.locator('#explanation-lines li').last()).toHaveText(example.lastLine);
    });
  }

  test('a total above the largest conduit says so and offers the cable method', async ({ calculator: page }) => {
    for (const counts of [{ 1: '78', 4: '1' }, { 70: '5' }]) {
      await typeConductors(page, counts);
      await calculate(page);
      const total = Object.keys(counts).length === 2 ? 641 : 760;
      await expect(page.locator('#cable-method-text')).toHaveText(
        `Conductor total ${total}: no conduit of the table takes more than 640, the cable method applies.`,
      );
      await expect(output(page, 'Conduit diameter in mm')).toBeHidden();
      await page.getByRole('button', { name: 'reset' }).click();
    }
    await typeConductors(page, { 70: '5' });
    await calculate(page);
    await page.getByRole('button', { name: 'use the cable method' }).click();
    await expect(page.getByRole('radio', { name: 'Multi or single core cables' })).toBeChecked();
    await expect(page.getByRole('radio', { name: 'Conduit' })).toBeChecked();
    await expect(page.getByLabel('cable size, row 1', { exact: true })).toBeFocused();
    await expect(page.getByLabel('count of 70 mm² conductors')).toBeHidden();
  });

  test('a total of zero says that nothing is sized, as tubora-calc does', async ({ calculator: page }) => {
    for (const counts of [{}, { 1: '0' }, { 2.5: '17', 4: '-14', 16: '0' }]) {
      await page.getByRole('button', { name: 'reset' }).click();
      await typeConductors(page, counts);
      await calculate(page);
      await expect(page.getByRole('region', { name: 'result' })).toContainText(
        'Conductor total 0: no conductor counted, nothing to size.',
      );
      await expect(output(page, 'Conduit diameter in mm')).toBeHidden();
      await expect(page.locator('#explanation-lines li').last()).toHaveText('conductor total 0: no conductor counted');
      await expect(page.locator('[aria-invalid="true"]')).toHaveCount(0);
    }
  });
});

test.describe('cables', () => {
  const examples = [
    { wireway: 'Conduit', rows: [['10', '2']], caption: 'Conduit size in mm square', area: '50' },
    { wireway: 'Ducting', rows: [['10', '2'], ['4.5', '3']], caption: 'Ducting size in mm square', area: '95.71' },
    { wireway: 'Trunking', rows: [['10', '2']], caption: 'Trunking size in mm square', area: '44.44' },
    { wireway: 'Conduit', rows: [['10', '-2']], caption: 'Conduit size in mm square', area: '-50' },
    { wireway: 'Conduit', rows: [['', '7'], ['abc', ''], ['2.5', '3']], caption: 'Conduit size in mm square', area: '18.75' },
  ];
  for (const example of examples) {
    test(`${example.wireway} for ${JSON.stringify(example.rows)}`, async ({ calculator: page }) => {
      await typeCables(page, example.rows);
      await page.getByRole('radio', { name: example.wireway }).check();
      // Choosing a wireway keeps what was typed.
      await expect(page.getByLabel('cable size, row 1', { exact: true })).toHaveValue(example.rows[0][0]);
      await calculate(page);
      await expect(output(page, example.caption)).toHaveText(example.area);
      await expect(output(page, 'Conduit diameter in mm')).toBeHidden();
      await expect(page.locator('#explanation-lines li').last()).toContainText(`truncated to two decimals: ${example.area}`);
    });
  }

  test('an area of zero, or no row at all, says that nothing is sized', async ({ calculator: page }) => {
    await typeCables(page, [['10', ''], ['0.001', '1']]);
    await calculate(page);
    await expect(page.getByRole('region', { name: 'result' })).toContainText('Nothing to size: Conduit size in mm square comes out as 0.');
    await expect(page.locator('#explanation-lines li')).toHaveText([
      'row 2: size 0.001 x number 1, running total 0.001',
      'cable total 0.001 / 40 (fill percentage of conduit) x 100, truncated to two decimals: 0',
    ]);
    await page.getByRole('button', { name: 'reset' }).click();
    await page.getByRole('radio', { name: 'Trunking' }).check();
    await calculate(page);
    await expect(page.getByRole('region', { name: 'result' })).toContainText('Nothing to size: Trunking size in mm square comes out as 0.');
    await expect(output(page, 'Trunking size in mm square')).toBeHidden();
  });

  test('the explanation leaves out the rows left out', async ({ calculator: page }) => {
    await typeCables(page, [['', '7'], ['abc', ''], ['2.5', '3'], ['', '']]);
    await calculate(page);
    await expect(page.locator('#explanation-lines li')).toHaveText([
      'row 3: size 2.5 x number 3, running total 7.5',
      'cable total 7.5 / 40 (fill percentage of conduit) x 100, truncated to two decimals: 18.75',
    ]);
  });

  test('rows can be added, and every row counts', async ({ calculator: page }) => {
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await page.getByRole('button', { name: 'add a row' }).click();
    const sixth = page.getByLabel('cable size, row 6', { exact: true });
    await expect(sixth).toBeFocused();
    await sixth.fill('10');
    await page.getByLabel('number of cables, row 6', { exact: true }).fill('2');
    await calculate(page);
    await expect(output(page, 'Conduit size in mm square')).toHaveText('50');
    await expect(page.locator('#explanation-lines li').first()).toHaveText('row 6: size 10 x number 2, running total 20');
    await expect(page.locator('#explanation-lines li')).toHaveCount(2);
  });

  test('reset empties every field and goes back to the first five rows', async ({ calculator: page }) => {
    await typeCables(page, [['10', '2']]);
    for (let added = 0; added < 2; ++added) await page.getByRole('button', { name: 'add a row' }).click();
    await page.getByLabel('cable size, row 7', { exact: true }).fill('4');
    await calculate(page);
    await page.getByRole('button', { name: 'reset' }).click();
    await expect(page.locator('#cable-rows input')).toHaveCount(10);
    await expect(page.getByLabel('cable size, row 6', { exact: true })).toHaveCount(0);
    expect(await page.locator('input.number').evaluateAll((inputs) => inputs.filter((input) => input.value !== '').length)).toBe(0);
    await expect(page.locator('#result')).toBeHidden();
    // A row added after the reset is row 6 again.
    await page.getByRole('button', { name: 'add a row' }).click();
    await expect(page.getByLabel('cable size, row 6', { exact: true })).toBeFocused();
  });

  test('Ducting chosen with the conductor method moves to the cable method', async ({ calculator: page }) => {
    await page.getByRole('radio', { name: 'Ducting' }).check();
    await expect(page.getByRole('radio', { name: 'Multi or single core cables' })).toBeChecked();
    await page.getByRole('radio', { name: 'Single core conductors' }).check();
    await expect(page.getByRole('radio', { name: 'Conduit' })).toBeChecked();
  });
});

test('Enter in a field calculates', async ({ calculator: page }) => {
  const field = page.getByLabel('count of 2.5 mm² conductors');
  await field.fill('4');
  await field.press('Enter');
  await expect(output(page, 'Conduit diameter in mm')).toHaveText('20');
});

test.describe('an unreadable or overflowing entry', () => {
  const cases = [
    {
      name: 'count',
      type: { conductors: { 1: '3', 2.5: 'abc', 4: 'xyz' } },
      field: 'count of 2.5 mm² conductors',
      message: "'abc' is not a valid integer value.",
    },
    {
      name: 'count beyond the Integer range',
      type: { conductors: { 10: '99999999999' } },
      field: 'count of 10 mm² conductors',
      message: "'99999999999' is not a valid integer value.",
    },
    {
      name: 'cable size',
      type: { cables: [['4', '1'], ['abc', 'xyz']] },
      field: 'cable size, row 2',
      message: "'abc' is not a valid floating point value.",
    },
    {
      name: 'number of cables',
      type: { cables: [['4', '1'], ['', 'skipped'], ['2.5', '1,5']] },
      field: 'number of cables, row 3',
      message: "'1,5' is not a valid floating point value.",
    },
    {
      name: 'cable product beyond the double range',
      type: { cables: [['4', '1'], ['1e300', '1e300']] },
      field: 'cable size, row 2',
      message: 'Floating point overflow.',
    },
    {
      // Row 1 alone already gives an area beyond the double range.
      name: 'wireway area beyond the double range',
      type: { cables: [['1e308', '1'], ['1e308', '1']] },
      field: 'cable size, row 1',
      message: 'Floating point overflow.',
    },
  ];
  for (const example of cases) {
    test(example.name, async ({ calculator: page }) => {
      if (example.type.conductors) await typeConductors(page, example.type.conductors);
      else await typeCables(page, example.type.cables);
      const typed = await page.locator('input.number').evaluateAll((inputs) => inputs.map((input) => input.value));
      await calculate(page);

      const field = page.getByLabel(example.field, { exact: true });
      await expect(field).toHaveAttribute('aria-invalid', 'true');
      await expect(field).toBeFocused();
      await expect(field).toHaveAccessibleDescription(example.message);
      const message = page.getByText(example.message, { exact: true });
      await expect(message).toBeVisible();
      // Beside the field: in the field's own row, just below it.
      const fieldBox = await field.boundingBox();
      const messageBox = await message.boundingBox();
      expect(messageBox.y).toBeGreaterThanOrEqual(fieldBox.y + fieldBox.height - 1);
      expect(messageBox.y).toBeLessThan(fieldBox.y + fieldBox.height + 48);
      await expect(page.locator('[aria-invalid="true"]')).toHaveCount(1);
      await expect(page.locator('#result')).toBeHidden();
      await expect(page.getByRole('alertdialog')).toHaveCount(0);
      expect(await page.locator('input.number').evaluateAll((inputs) => inputs.map((input) => input.value))).toEqual(typed);

      // Mended, the next calculation clears its mark (another entry may be at fault next).
      // 12: no hint of a small cable size describes the field then.
      const messageId = await field.getAttribute('aria-describedby');
      await field.fill('12');
      await calculate(page);
      await expect(field).not.toHaveAttribute('aria-invalid');
      await expect(field).not.toHaveAttribute('aria-describedby');
      await expect(page.locator(`#${messageId}`)).toBeHidden();
    });
  }
});
