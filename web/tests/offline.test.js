// Working offline: after the first visit the service worker has every file of the
// site in its versioned cache, and the page opens and calculates without a network.
// A new version of the site replaces the cached one when the user asks for it, and
// nothing typed is lost by a reload. A browser without the worker is told so.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test, expect } from './fixtures.js';
import { siteDirectory } from './site.js';
import { serveSite } from './static_server.js';

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('opens and calculates offline after the first visit', async ({ calculator: page, context }) => {
  await controlled(page);
  const siteFiles = await page.evaluate(async () => {
    const [name] = await caches.keys();
    const cache = await caches.open(name);
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  });
  expect(siteFiles).toEqual(
    expect.arrayContaining([
      '/', '/index.html', '/app.js', '/sizing_web.js', '/sizing_web.wasm', '/icon-512.png', '/schedule_worker.js',
      '/results_workbook_worker.js', '/results_workbook_web.js', '/results_workbook_web.wasm',
    ]),
  );

  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');

  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByLabel('count of 4 mm² conductors').fill('2');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.getByRole('status', { name: 'Conduit cross area mm square' })).toHaveText('314.15');
  // The schedule worker and its core come from the cache too.
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'offline.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n'),
  });
  await expect(page.getByText('offline.csv: 1 run, 0 failed')).toBeVisible();
  // And so do the results workbook's worker and module.
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'save the results (xlsx)' }).click(),
  ]);
  expect(download.suggestedFilename()).toBe('offline-results.xlsx');

  // A new tab opened offline works too, while the network is really gone: what the
  // cache does not hold cannot be fetched.
  const second = await context.newPage();
  await second.goto('./?from=home-screen');
  await expect(second.locator('body')).toHaveAttribute('data-state', 'ready');
  expect(await second.evaluate(() => fetch('not-in-the-cache.txt').then(() => 'fetched', () => 'failed'))).toBe('failed');
  await context.setOffline(false);
});

const typedFields = (page) =>
  page.locator('input.number, #cable-rows select, input[name="inside-shape"]:checked').evaluateAll((inputs) => inputs.map((input) => `${input.id || input.name}=${input.value}`));

// Cables in ducting, with a row added and a field of each kind typed.
async function typeSomething(page) {
  await page.getByRole('radio', { name: 'Ducting' }).check();
  await page.getByLabel('cable size, row 1', { exact: true }).fill('10');
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('2');
  await page.getByRole('button', { name: 'add a row' }).click();
  await page.getByLabel('cable size, row 6', { exact: true }).fill('4,5');
  await page.getByLabel('number of cables, row 6', { exact: true }).fill('x');
  await page.getByLabel('size given as, row 6').selectOption('diameter');
  await page.getByRole('radio', { name: 'rectangular' }).check();
  await page.getByLabel('inside width mm').fill('50');
}

async function expectTyped(page, typed) {
  await expect(page.getByRole('radio', { name: 'Multi or single core cables' })).toBeChecked();
  await expect(page.getByRole('radio', { name: 'Ducting' })).toBeChecked();
  expect(await typedFields(page)).toEqual(typed);
}

test('a reload keeps the method, the wireway, every field and the added rows', async ({ calculator: page }) => {
  await typeSomething(page);
  await page.getByLabel('count of 4 mm² conductors').evaluate((input) => {
    input.value = '3';  // a field of the other method, typed before switching
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const typed = await typedFields(page);
  expect(typed).toContain('cable-number-6=x');
  expect(typed).toContain('cable-given-as-6=diameter');
  expect(typed).toContain('inside-shape=rectangular');
  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await expectTyped(page, typed);
  // A new tab starts empty: the session is the tab's.
  const other = await page.context().newPage();
  await other.goto('./');
  await expect(other.locator('body')).toHaveAttribute('data-state', 'ready');
  await expect(other.getByRole('radio', { name: 'Single core conductors' })).toBeChecked();
  const untouched = (field) => field.endsWith('=') || field.endsWith('=area') || field === 'inside-shape=round';
  expect((await typedFields(other)).filter((field) => !untouched(field))).toEqual([]);
  await other.close();
});

test('a new version is offered with "reload for the new version", which loses nothing typed', async ({ page }) => {
  const copy = await mkdtemp(path.join(os.tmpdir(), 'tubora-site-'));
  await cp(siteDirectory, copy, { recursive: true });
  const server = await serveSite(copy);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await page.goto(server.url);
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await controlled(page);
    const [first] = await cacheNames(page);
    const offer = page.getByRole('button', { name: 'reload for the new version' });
    await expect(offer).toBeHidden();

    // A new build: another page text, so another version in the service worker.
    const index = path.join(copy, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('Works offline once opened.', 'Works offline once opened. New build.'));
    const worker = path.join(copy, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(first, `${first}-next`));

    // The reload that finds the new version still shows the old one, and says so.
    await typeSomething(page);
    const typed = await typedFields(page);
    await page.reload();
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await expect(offer).toBeVisible({ timeout: 15000 });
    await expect(page.getByText('A new version of tubora is ready.')).toBeVisible();
    await expect(page.getByText('New build.')).toBeHidden();

    await offer.click();
    await expect(page.getByText('New build.')).toBeVisible({ timeout: 15000 });
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await expectTyped(page, typed);
    await expect(offer).toBeHidden();
    expect(await cacheNames(page)).toEqual([`${first}-next`]);
  } finally {
    await server.stop();
    await rm(copy, { recursive: true, force: true });
  }
  expect(errors).toEqual([]);
});

// A copy of the site without its service worker, served for the test's function.
async function withoutWorkerFile(use) {
  const copy = await mkdtemp(path.join(os.tmpdir(), 'tubora-site-'));
  await cp(siteDirectory, copy, { recursive: true });
  await rm(path.join(copy, 'sw.js'));
  const server = await serveSite(copy);
  try {
    await use(server.url);
  } finally {
    await server.stop();
    await rm(copy, { recursive: true, force: true });
  }
}

test.describe('without a service worker', () => {
  const cases = [
    {
      name: 'a browser without the worker API',
      open: async (page, use) => {
        await page.addInitScript(() => delete Navigator.prototype.serviceWorker);
        await use('./');
      },
    },
    { name: 'a worker that cannot be installed', open: (page, use) => withoutWorkerFile(use) },
  ];
  for (const { name, open } of cases) {
    test(`${name}: the user is told that offline use is not available`, async ({ page }) => {
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await open(page, async (url) => {
        await page.goto(url);
        await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
        const notice = page.getByRole('status').filter({ hasText: 'Offline use is not available in this browser' });
        await expect(notice).toBeVisible();
        // The calculator still works, and the notice can be put away for the session.
        await page.getByLabel('count of 2.5 mm² conductors').fill('4');
        await page.getByRole('button', { name: 'calculate' }).click();
        await expect(page.getByRole('status', { name: 'Conduit diameter in mm' })).toHaveText('20');
        await page.getByRole('button', { name: 'dismiss' }).click();
        await expect(notice).toBeHidden();
        await page.reload();
        await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
        await expect(notice).toBeHidden();
      });
      expect(errors).toEqual([]);
    });
  }
});
