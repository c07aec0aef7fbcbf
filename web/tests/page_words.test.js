// The page's fixed words come from the core through the page itself, written in when
// the site is assembled: every word a script takes from there is there, and a word
// the page needs before the rules have loaded (a cable chosen from the list in a row
// kept from before a reload) stands in its place until they have.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test, expect } from './fixtures.js';
import { siteDirectory } from './site.js';

test('every fixed word a script shows is among the words written into the page', () => {
  const page = readFileSync(path.join(siteDirectory, 'index.html'), 'utf8');
  const block = page.match(/<script type="application\/json" id="page-words">([^<]*)<\/script>/);
  expect(block).not.toBeNull();
  const written = JSON.parse(block[1]);
  const used = new Set();
  for (const name of readdirSync(siteDirectory).filter((file) => file.endsWith('.js'))) {
    const source = readFileSync(path.join(siteDirectory, name), 'utf8');
    for (const [, key] of source.matchAll(/\bwords\.([A-Za-z]+)/g)) used.add(key);
  }
  expect(used.size).toBeGreaterThan(0);
  for (const key of used) expect(typeof written[key], key).not.toBe('undefined');
});

test('a listed cable kept in a row stays chosen while the rules load, then is marked gone from the list', async ({ page }) => {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => {
    const typed = { method: 'cables', wireway: '0', counts: [], cables: [['', '2', 'list', 'SWA 4 3c']], inside: { shape: 'round' } };
    sessionStorage.setItem('tubora.calculator.typed', JSON.stringify(typed));
  });
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/sizing_web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto('./');
  const choice = page.locator('#cable-entry-1');
  await expect(choice).toHaveValue('SWA 4 3c');
  await expect(choice.locator('option:checked')).toHaveText('SWA 4 3c');
  await expect(page.locator('#cable-given-as-1 option')).toHaveText(['area in mm²', 'outside diameter in mm', 'from my cables']);
  release();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await expect(page.getByLabel('cable from my cables, row 1')).toHaveValue('SWA 4 3c');
  await expect(choice.locator('option:checked')).toHaveText('SWA 4 3c (not in your list)');
  expect(errors).toEqual([]);
});
