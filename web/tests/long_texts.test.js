// Texts of any length from a file or a field: the page shows a few hundred characters
// of a quoted text or an identifier around "…", and a saved file keeps them whole.
import { readFile } from 'node:fs/promises';
import { test, expect } from './fixtures.js';
import { nativeCsv } from './native_calc.js';

const long = 'x'.repeat(100000);

test('a quoted text or an id of 100,000 characters is shown shortened, and saved whole', async ({ calculator: page }) => {
  const text = `id,mode,wireway,size,count\n${long},conductors,,2.5,4\nB,cables,,${long},1\n`;
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'long-texts.csv', mimeType: 'text/csv', buffer: Buffer.from(text) });
  await expect(page.getByText('long-texts.csv: 2 runs, 1 failed')).toBeVisible();
  const rows = page.locator('#schedule-rows tr');
  const id = await rows.nth(0).locator('th').textContent();
  expect(id).toBe(`${'x'.repeat(150)}…${'x'.repeat(150)}`);
  const message = await rows.nth(1).locator('td').last().textContent();
  const whole = `'${long}' is not a valid floating point value.`;
  expect(message).toBe(`${whole.slice(0, 150)}…${whole.slice(-150)}`);
  for (const row of [0, 1]) expect((await rows.nth(row).boundingBox()).height).toBeLessThan(1000);
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'save the results (CSV)' }).click(),
  ]);
  expect((await readFile(await download.path())).toString()).toBe((await nativeCsv(text)).toString());
});

test('a field message quoting 100,000 characters is shown shortened', async ({ calculator: page }) => {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  const field = page.getByLabel('cable size, row 1', { exact: true });
  await field.fill(long);
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('1');
  await page.getByRole('button', { name: 'calculate' }).click();
  const whole = `'${long}' is not a valid floating point value.`;
  await expect(field).toHaveAccessibleDescription(`${whole.slice(0, 150)}…${whole.slice(-150)}`);
  expect((await page.locator('#cable-size-1-error').boundingBox()).height).toBeLessThan(300);
});

test('shortening keeps characters whole', async ({ calculator: page }) => {
  const shortened = await page.evaluate(async () => {
    const { shortText } = await import('./display_text.js');
    return [shortText('😀'.repeat(400)), shortText('a'.repeat(300))];
  });
  expect(shortened[0]).toBe(`${'😀'.repeat(150)}…${'😀'.repeat(150)}`);
  expect(shortened[1]).toBe('a'.repeat(300));
});
