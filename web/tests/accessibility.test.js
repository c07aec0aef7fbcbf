// An accessibility scan (axe-core) of the page in each of its states, light and dark,
// and the accessible names that the window uses too.
import AxeBuilder from '@axe-core/playwright';
import { addListEntry, typeInside, typeRows } from './cable_form.js';
import { test, expect } from './fixtures.js';

async function scanned(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

for (const colorScheme of ['light', 'dark']) {
  test.describe(`${colorScheme} scheme`, () => {
    test.use({ colorScheme, viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true });

    test('no violations in any state', async ({ calculator: page }) => {
      // Five scans of the whole page: on a busy shared machine each takes half a minute.
      test.setTimeout(300000);
      expect(await scanned(page)).toEqual([]);

      await page.getByLabel('count of 2.5 mm² conductors').fill('4');
      await page.getByRole('button', { name: 'calculate' }).click();
      await expect(page.getByRole('status', { name: 'Conduit diameter in mm' })).toBeVisible();
      expect(await scanned(page)).toEqual([]);

      await page.getByLabel('count of 1 mm² conductors').fill('abc');
      await page.getByRole('button', { name: 'calculate' }).click();
      await expect(page.locator('[aria-invalid="true"]')).toHaveCount(1);
      expect(await scanned(page)).toEqual([]);

      await page.getByLabel('count of 1 mm² conductors').fill('99');
      await page.getByRole('button', { name: 'calculate' }).click();
      await expect(page.getByRole('button', { name: 'use the cable method' })).toBeVisible();
      expect(await scanned(page)).toEqual([]);

      await page.getByRole('button', { name: 'use the cable method' }).click();
      await page.getByLabel('cable size, row 1', { exact: true }).fill('10');
      await page.getByLabel('number of cables, row 1', { exact: true }).fill('2');
      await page.getByRole('button', { name: 'calculate' }).click();
      // The user's list, a row from it, a hint beside a small area and a wireway checked.
      await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02' });
      await typeRows(page, [['10', '2', 'area'], ['SWA 4 3c', '3', 'list'], ['2.5', '1', 'area']]);
      await typeInside(page, { shape: 'round', diameter: '25' });
      await page.getByRole('button', { name: 'calculate' }).click();
      await expect(page.getByRole('region', { name: 'The wireway checked' })).toBeVisible();
      await page.getByLabel('open a schedule (CSV)').setInputFiles({
        name: 's.csv',
        mimeType: 'text/csv',
        buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\nB,cables,,x,1\n'),
      });
      await expect(page.locator('#schedule-rows tr.failed')).toHaveCount(1);
      expect(await scanned(page)).toEqual([]);
    });

    test('no violations while a schedule is sized, with its progress bar', async ({ calculator: page }) => {
      // The file reaches the worker only once the page has been scanned.
      await page.evaluate(() => {
        const post = Worker.prototype.postMessage;
        Worker.prototype.postMessage = function held(...message) {
          window.release = () => post.apply(this, message);
        };
      });
      await page.getByLabel('open a schedule (CSV)').setInputFiles({
        name: 's.csv',
        mimeType: 'text/csv',
        buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n'),
      });
      await expect(page.getByRole('progressbar', { name: 'sizing s.csv' })).toBeVisible();
      expect(await scanned(page)).toEqual([]);
      await page.evaluate(() => window.release());
      await expect(page.getByText('s.csv: 1 run, 0 failed')).toBeVisible();
    });
  });
}

test('the accessible names of the window', async ({ calculator: page }) => {
  for (const size of ['1', '1.5', '2.5', '4', '6', '10', '16', '25', '35', '50', '70']) {
    await expect(page.getByRole('textbox', { name: `count of ${size} mm² conductors`, exact: true })).toBeVisible();
  }
  for (const name of ['Single core conductors', 'Multi or single core cables', 'Conduit', 'Ducting', 'Trunking']) {
    await expect(page.getByRole('radio', { name, exact: true })).toBeVisible();
  }
  await expect(page.getByRole('button', { name: 'calculate', exact: true })).toBeVisible();
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  for (let row = 1; row <= 5; ++row) {
    await expect(page.getByRole('combobox', { name: `size given as, row ${row}`, exact: true })).toBeVisible();
    await expect(page.getByRole('textbox', { name: `cable size, row ${row}`, exact: true })).toBeVisible();
    await expect(page.getByRole('textbox', { name: `number of cables, row ${row}`, exact: true })).toBeVisible();
  }
});
