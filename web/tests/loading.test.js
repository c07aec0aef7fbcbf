// While the sizing rules load, the form stands in its place, disabled and saying so;
// once they have loaded it is enabled and nothing on the page has moved. The page
// names the version of the programs built with it.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { test, expect } from './fixtures.js';
import { tuboraCalc } from './site.js';

// The core's .wasm is held back until the returned function is called.
async function holdTheRules(page) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/sizing_web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

test('the form stands disabled in its place until the rules have loaded', async ({ page }) => {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const release = await holdTheRules(page);
  await page.goto('./');
  // Named by its label alone until the script has run.
  const count = page.locator('#count-2');
  await expect(count).toBeVisible();
  await expect(count).toBeDisabled();
  for (const name of ['Single core conductors', 'Conduit']) await expect(page.getByRole('radio', { name })).toBeDisabled();
  await expect(page.getByRole('button', { name: 'calculate' })).toBeDisabled();
  await expect(page.getByRole('status').filter({ hasText: 'Loading the sizing rules…' })).toBeVisible();
  await expect(page.getByRole('form', { name: 'calculator' })).toHaveAttribute('aria-busy', 'true');
  const places = () =>
    page.evaluate(() =>
      ['calculator', 'count-10', 'calculate', 'schedule-heading', 'decimal-symbol'].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return `${id} ${box.x},${box.y} ${box.width}x${box.height}`;
      }),
    );
  const before = await places();

  release();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await expect(count).toBeEnabled();
  await expect(page.getByRole('button', { name: 'calculate' })).toBeEnabled();
  await expect(page.getByText('Loading the sizing rules…')).toBeHidden();
  await expect(page.getByRole('form', { name: 'calculator' })).not.toHaveAttribute('aria-busy');
  expect(await places()).toEqual(before);
  const shift = await page.evaluate(
    () =>
      new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(list.getEntries().reduce((sum, entry) => sum + entry.value, 0))).observe({
          type: 'layout-shift',
          buffered: true,
        });
        setTimeout(() => resolve(0), 500);
      }),
  );
  expect(shift).toBeLessThan(0.01);
  expect(errors).toEqual([]);
});

test('a schedule chosen while the rules load is sized once they are there', async ({ page }) => {
  const release = await holdTheRules(page);
  await page.goto('./');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'early.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n'),
  });
  release();
  await expect(page.getByText('early.csv: 1 run, 0 failed')).toBeVisible();
});

test('the page names the version that tubora-calc gives', async ({ calculator: page }) => {
  const { stdout } = await promisify(execFile)(tuboraCalc, ['--version']);
  const version = stdout.trim().replace(/^tubora-calc /, '');
  await expect(page.getByRole('contentinfo')).toContainText(`tubora version ${version}.`);
});
