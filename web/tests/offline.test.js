// Working offline: after the first visit the service worker has every file of the
// site in its versioned cache, and the page opens and calculates without a network.
// A new version of the site replaces the cached one.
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
  expect(siteFiles).toEqual(expect.arrayContaining(['/', '/index.html', '/app.js', '/sizing_web.js', '/sizing_web.wasm', '/icon-512.png', '/schedule_worker.js']));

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

  // A new tab opened offline works too, while the network is really gone: what the
  // cache does not hold cannot be fetched.
  const second = await context.newPage();
  await second.goto('./?from=home-screen');
  await expect(second.locator('body')).toHaveAttribute('data-state', 'ready');
  expect(await second.evaluate(() => fetch('not-in-the-cache.txt').then(() => 'fetched', () => 'failed'))).toBe('failed');
  await context.setOffline(false);
});

test('a new version of the site replaces the cached one', async ({ page }) => {
  const copy = await mkdtemp(path.join(os.tmpdir(), 'tubora-site-'));
  await cp(siteDirectory, copy, { recursive: true });
  const server = await serveSite(copy);
  try {
    await page.goto(server.url);
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await controlled(page);
    const [first] = await cacheNames(page);

    // A new build: another page text, so another version in the service worker.
    const index = path.join(copy, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('Works offline once opened.', 'Works offline once opened. New build.'));
    const worker = path.join(copy, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(first, `${first}-next`));

    await page.reload();
    await expect.poll(() => cacheNames(page), { timeout: 15000 }).toEqual([`${first}-next`]);
    await page.reload();
    await expect(page.getByText('New build.')).toBeVisible();
  } finally {
    await server.stop();
    await rm(copy, { recursive: true, force: true });
  }
});

test('installs as the app "tubora" with the program icon in 192 and 512 px', async ({ calculator: page, context }) => {
  await controlled(page);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // The test browser's own profile is private ("in-incognito"), which no site can change.
  expect(installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito')).toEqual([]);

  const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((response) => response.json()));
  expect(manifest.name).toBe('tubora');
  const icons = await page.evaluate(async (list) => {
    const sizes = [];
    for (const icon of list.filter((entry) => entry.type === 'image/png')) {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      sizes.push(`${icon.sizes} ${image.naturalWidth}x${image.naturalHeight}`);
    }
    return sizes;
  }, manifest.icons);
  expect(icons).toEqual(['192x192 192x192', '512x512 512x512']);
});
