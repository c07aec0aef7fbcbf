// Speed and size of the web app, measured in headless chromium against the built
// site: the compressed transfer size of the whole site, the time from navigation to
// a usable page from the service worker's cache, one calculation, a run of 60 cables
// checked against a wireway and drawn, and a schedule of 10,000 cable runs opened in
// the page. A benchmark to read, not a test: it prints figures and fails
// only when it cannot measure.
//
//   node bench/web_bench.js            (after scripts/build-web.sh; from web/, after npm ci)
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const navigations = 30;
const calculations = 2000;
const scheduleRuns = 10000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (ms) => (ms < 1 ? `${(ms * 1000).toFixed(1)} µs` : `${ms.toFixed(1)} ms`);

function transferSizes() {
  const rows = readdirSync(siteDirectory).sort().map((name) => {
    const bytes = readFileSync(path.join(siteDirectory, name));
    return {
      name,
      raw: bytes.length,
      gzip: gzipSync(bytes, { level: 9 }).length,
      brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  });
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  console.log('Transfer size of the site (bytes):');
  for (const row of rows) console.log(`  ${row.name.padEnd(22)} ${String(row.raw).padStart(8)} raw ${String(row.gzip).padStart(8)} gzip -9 ${String(row.brotli).padStart(8)} brotli`);
  console.log(`  ${'whole site'.padEnd(22)} ${String(total('raw')).padStart(8)} raw ${String(total('gzip')).padStart(8)} gzip -9 ${String(total('brotli')).padStart(8)} brotli`);
  console.log(`  = ${(total('gzip') / 1024).toFixed(1)} KiB with gzip, ${(total('brotli') / 1024).toFixed(1)} KiB with brotli (goal: at most 300 KB)`);
}

async function usableAfter(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  return page.evaluate(() => performance.getEntriesByName('tubora-usable')[0].startTime);
}

async function navigationFromCache(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const firstVisit = await usableAfter(page, url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  const times = [];
  for (let visit = 0; visit < navigations; ++visit) times.push(await usableAfter(page, url));
  await context.setOffline(true);
  const offline = [];
  for (let visit = 0; visit < 10; ++visit) offline.push(await usableAfter(page, url));
  await context.close();
  console.log('Navigation to a usable page (the core loaded, the fields built):');
  console.log(`  first visit, from the network: ${format(firstVisit)}`);
  console.log(`  from the service worker's cache, ${navigations} navigations: median ${format(median(times))}, fastest ${format(Math.min(...times))}, slowest ${format(Math.max(...times))} (goal: under 300 ms)`);
  console.log(`  the same offline, 10 navigations: median ${format(median(offline))}`);
}

async function calculation(browser, url) {
  const page = await browser.newPage();
  await usableAfter(page, url);
  const figures = await page.evaluate(async (count) => {
    const core = await import('./core.js');
    core.useDecimalSymbol('.');
    const counts = ['', '', '4', '2', '', '', '', '', '', '', ''];
    const rows = [['10', '2'], ['4.5', '3'], ['', ''], ['', ''], ['', '']];
    const time = (call) => {
      call();
      const start = performance.now();
      for (let i = 0; i < count; ++i) call();
      return (performance.now() - start) / count;
    };
    const conductors = time(() => core.calculateConductors(counts));
    const cables = time(() => core.calculateCables(rows, 1));
    const failed = time(() => core.calculateCables([['4', '1'], ['abc', '2']], 0));
    // 60 cables of five common sizes, 12 of each, at 40 % of a trunking twice as wide
    // as high, and of a round conduit: checked, placed and written as the drawing.
    const sixty = [['6.5', '12', 'diameter'], ['8.6', '12', 'diameter'], ['10.2', '12', 'diameter'], ['13.5', '12', 'diameter'], ['17', '12', 'diameter']];
    const inTrunking = { inside: { shape: 'rectangular', diameter: '', width: '181', height: '91' } };
    const inConduit = { inside: { shape: 'round', diameter: '145', width: '', height: '' } };
    const unchecked = time(() => core.calculateCables(sixty, 2));
    const trunking = time(() => core.calculateCables(sixty, 2, inTrunking));
    const conduit = time(() => core.calculateCables(sixty, 0, inConduit));
    // The whole command as the user starts it: the form read, the core asked, the
    // result and its explanation written into the page.
    document.getElementById('count-2').value = '4';
    document.getElementById('count-3').value = '2';
    const button = document.getElementById('calculate');
    const page = time(() => button.click());
    return { conductors, cables, failed, page, unchecked, trunking, conduit };
  }, calculations);
  await page.close();
  console.log(`One calculation (mean of ${calculations}):`);
  console.log(`  conductor run through the bridge: ${format(figures.conductors)}`);
  console.log(`  cable run through the bridge:     ${format(figures.cables)}`);
  console.log(`  failed cable run, field found:    ${format(figures.failed)}`);
  console.log(`  "calculate" on the page, result shown: ${format(figures.page)} (goal: under 1 ms)`);
  console.log('60 cables through the bridge (the same, mean):');
  console.log(`  sized, no wireway checked:                   ${format(figures.unchecked)}`);
  console.log(`  checked, placed and drawn, 181 × 91 trunking: ${format(figures.trunking)} (goal for the placing: under 20 ms)`);
  console.log(`  checked, placed and drawn, 145 mm conduit:    ${format(figures.conduit)}`);
}

async function schedule(browser, url) {
  const csv = execFileSync('awk', ['-v', `runs=${scheduleRuns}`, '-f', path.join(here, '../../bench/make_cable_schedule.awk')]);
  const page = await browser.newPage();
  await usableAfter(page, url);
  const figures = await page.evaluate(async ({ text, runs }) => {
    const core = await import('./core.js');
    core.useDecimalSymbol('.');
    const bytes = new TextEncoder().encode(text);
    // Opening the file in the page: sized in the schedule worker, and the first page of
    // the table built; then saved as a Blob of the answers.
    const input = document.getElementById('schedule-file');
    const rows = document.getElementById('schedule-rows');
    const results = document.getElementById('schedule-results');
    const opened = [];
    const shown = [];
    for (let round = 0; round < 5; ++round) {
      const transfer = new DataTransfer();
      transfer.items.add(new File([bytes], `schedule-${round}.csv`, { type: 'text/csv' }));
      const start = performance.now();
      input.files = transfer.files;
      input.dispatchEvent(new Event('change'));
      const firstPage = Math.min(runs, 500);
      while (results.hidden || rows.children.length !== firstPage) await new Promise((resolve) => setTimeout(resolve, 1));
      opened.push(performance.now() - start);
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      shown.push(performance.now() - start);
    }
    return { opened, shown };
  }, { text: csv.toString('utf8'), runs: scheduleRuns });
  await page.close();
  console.log(`A schedule of ${scheduleRuns} cable runs (${(csv.length / 1024).toFixed(0)} KiB), median of 5:`);
  console.log(`  opened in the page, sized in the worker, first page of the table built: ${format(median(figures.opened))}; drawn: ${format(median(figures.shown))}`);
  console.log('  (a 50 MB schedule, with saving, the main thread and memory: bench/schedule_bench.js)');
}

transferSizes();
const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
try {
  console.log(`Headless ${await browser.version()}, site served by Python's http.server on ${server.url}`);
  await navigationFromCache(browser, server.url);
  await calculation(browser, server.url);
  await schedule(browser, server.url);
} finally {
  await browser.close();
  await server.stop();
}
