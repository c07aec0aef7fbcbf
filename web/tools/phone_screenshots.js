// Screenshots of the web app at phone size (360 × 640 CSS pixels, twice the pixel
// density) for the README: the conductor method with counts typed, its result with
// how it came about (light and dark), and an error beside its field; the cable method
// with sizes by diameter and from the user's list and the hint beside a small area,
// a wireway checked (light and dark) with the drawing of its cross-section (light and
// dark), the user's list of cables, and a schedule opened from a workbook of two
// sheets, the second chosen.
//   node tools/phone_screenshots.js OUTPUT_DIRECTORY      (from web/, after npm ci)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { addListEntry, typeInside, typeRows } from '../tests/cable_form.js';
import { serveSite } from '../tests/static_server.js';

const output = path.resolve(process.argv[2] ?? '.');

// The element's top at the top of the screen, as after scrolling down to it.
async function scrollToTop(page, selector) {
  await page.locator(selector).evaluate((element) => window.scrollTo(0, element.getBoundingClientRect().top + window.scrollY - 8));
}

async function shootCableInHand(page, colorScheme, shoot) {
  await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02', note: 'maker A datasheet, 2024' });
  await addListEntry(page, { name: 'NYM-J 3x1.5', diameter: '8.6', note: 'measured on site' });
  await page.getByRole('radio', { name: 'Trunking' }).check();
  await typeRows(page, [['SWA 4 3c', '3', 'list'], ['8.6', '4', 'diameter'], ['2.5', '2', 'area']]);
  await page.getByLabel('number of cables, row 3', { exact: true }).blur();
  if (colorScheme === 'light') {
    await scrollToTop(page, '#cables .cable-head');
    await shoot('cable-rows');
  }
  await typeInside(page, { shape: 'rectangular', width: '75', height: '50' });
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculate' }).blur();
  await page.locator('#fit').waitFor();
  await scrollToTop(page, '#result');
  await shoot(colorScheme === 'light' ? 'fit' : 'fit-dark');
  await scrollToTop(page, '#drawing');
  await shoot(colorScheme === 'light' ? 'drawing' : 'drawing-dark');
  if (colorScheme === 'light') {
    await scrollToTop(page, '#my-cables');
    await shoot('my-cables');
  }
}
// The workbook of the tests' fixtures whose first sheet is notes, its second the runs.
function twoSheetWorkbook() {
  const fixtures = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/calc/workbooks');
  const directory = mkdtempSync(path.join(os.tmpdir(), 'tubora-shots-'));
  try {
    const file = path.join(directory, 'board-2.xlsx');
    execFileSync('python3', [path.join(fixtures, 'make_workbook.py'), 'two-sheets', file]);
    return readFileSync(file);
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

async function shootWorkbook(page, shoot) {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'board-2.xlsx', mimeType: 'application/octet-stream', buffer: twoSheetWorkbook() });
  await page.getByLabel('sheet of the workbook').selectOption('Runs');
  await page.locator('#schedule-summary').getByText('board-2.xlsx: 1 run').waitFor();
  await scrollToTop(page, '.schedule');
  await shoot('workbook');
}

const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
try {
  for (const colorScheme of ['light', 'dark']) {
    const context = await browser.newContext({
      viewport: { width: 360, height: 640 },
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
      colorScheme,
      locale: 'en-GB',
    });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    const shoot = async (name) => {
      const file = path.join(output, `web-phone-${name}.png`);
      await page.screenshot({ path: file });
      console.log(`phone_screenshots: ${file}`);
    };
    await page.getByLabel('count of 2.5 mm² conductors').fill('4');
    await page.getByLabel('count of 4 mm² conductors').fill('2');
    await page.getByLabel('count of 4 mm² conductors').blur();
    if (colorScheme === 'light') await shoot('input');
    await page.getByRole('button', { name: 'calculate' }).click();
    await page.getByRole('button', { name: 'calculate' }).blur();
    await shoot(colorScheme === 'light' ? 'result' : 'result-dark');
    if (colorScheme === 'light') {
      await page.getByLabel('count of 10 mm² conductors').fill('3,5');
      await page.getByRole('button', { name: 'calculate' }).click();
      await page.evaluate(() => window.scrollBy(0, -120));
      await shoot('error');
    }
    await shootCableInHand(page, colorScheme, shoot);
    if (colorScheme === 'light') await shootWorkbook(page, shoot);
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
