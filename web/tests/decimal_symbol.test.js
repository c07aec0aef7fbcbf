// Numbers read and written with the decimal symbol of the browser's language, by the
// core's rule, and the setting that chooses "." or "," instead.
import { test, expect } from './fixtures.js';

async function cableArea(page, rows) {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  for (const [index, [size, number]] of rows.entries()) {
    await page.getByLabel(`cable size, row ${index + 1}`, { exact: true }).fill(size);
    await page.getByLabel(`number of cables, row ${index + 1}`, { exact: true }).fill(number);
  }
  await page.getByRole('button', { name: 'calculate' }).click();
}

test.describe('a German-language browser', () => {
  test.use({ locale: 'de-DE' });

  test('reads "2,5" and writes a decimal comma', async ({ calculator: page }) => {
    await cableArea(page, [['2,5', '3']]);
    await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toHaveText('18,75');
    await expect(page.locator('#explanation-lines li').first()).toHaveText('row 1: size 2,5 x number 3, running total 7,5');
    await expect(page.getByLabel('decimal symbol')).toHaveValue('');
    await expect(page.getByLabel('decimal symbol').locator('option').first()).toHaveText("as the browser's language (,)");
  });

  test('every number on the form is written with the comma, and with the point once chosen', async ({ calculator: page }) => {
    const count = page.getByRole('textbox', { name: 'count of 2,5 mm² conductors', exact: true });
    await expect(page.locator('label[for="count-2"]')).toHaveText('2,5 mm²');
    await count.fill('4');
    await page.getByRole('textbox', { name: 'count of 1,5 mm² conductors', exact: true }).fill('1');
    await page.getByRole('button', { name: 'calculate' }).click();
    await expect(page.getByRole('status', { name: 'Conduit cross area mm square' })).toHaveText('314,15');
    await expect(page.locator('#explanation-lines li')).toHaveText([
      'size 1,5: count 1 x factor 10, running total 10',
      'size 2,5: count 4 x factor 14, running total 66',
      'conductor total 66: a conduit of 20 mm takes totals up to 90',
      'a 20 mm conduit takes totals up to 90: 24 to spare; 25 mm takes up to 144',
    ]);

    await page.getByLabel('decimal symbol').selectOption('.');
    await expect(page.locator('label[for="count-2"]')).toHaveText('2.5 mm²');
    await expect(page.getByRole('textbox', { name: 'count of 2.5 mm² conductors', exact: true })).toHaveValue('4');
    await page.getByRole('button', { name: 'calculate' }).click();
    await expect(page.locator('#explanation-lines li').nth(1)).toHaveText('size 2.5: count 4 x factor 14, running total 66');
  });

  test('"2.5" is then not a number; the setting "." makes it one, and is kept', async ({ calculator: page }) => {
    await cableArea(page, [['2.5', '3']]);
    await expect(page.getByLabel('cable size, row 1', { exact: true })).toHaveAccessibleDescription(
      "'2.5' is not a valid floating point value.",
    );
    await page.getByLabel('decimal symbol').selectOption('.');
    await page.getByRole('button', { name: 'calculate' }).click();
    await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toHaveText('18.75');

    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await expect(page.getByLabel('decimal symbol')).toHaveValue('.');
    await cableArea(page, [['4.5', '3']]);
    await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toHaveText('33.75');
  });
});

test.describe('a language whose symbol is not one ASCII character', () => {
  // Arabic as written in Egypt separates decimals with U+066B; the core falls back to ".".
  test.use({ locale: 'ar-EG' });

  test('gives "."', async ({ calculator: page }) => {
    const symbol = await page.evaluate(() =>
      new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === 'decimal').value,
    );
    expect(symbol).toBe('\u066b');
    await expect(page.getByLabel('decimal symbol').locator('option').first()).toHaveText("as the browser's language (.)");
    await cableArea(page, [['2.5', '3']]);
    await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toHaveText('18.75');
  });
});
