// The results of a schedule saved from the page as CSV and as a workbook: RUNS cable
// runs (default 100,000) from bench/make_cable_schedule.awk, sized in headless
// chromium, then each save timed from the click until the download starts (the median
// of 3), with native `tubora-calc schedule --output FILE.xlsx` on the same schedule for
// reference. A benchmark to read, not a test.
//
//   node bench/results_workbook_bench.js [RUNS]   (after scripts/build-web.sh and a native
//                                                 build; from web/, after npm ci)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory, tuboraCalc } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const runs = Number(process.argv[2] ?? 100000);
const rounds = 3;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const schedule = execFileSync('awk', ['-v', `runs=${runs}`, '-f', path.join(here, '../../bench/make_cable_schedule.awk')], { maxBuffer: 1 << 30 });
const work = mkdtempSync(path.join(os.tmpdir(), 'tubora-results-bench-'));
const native = [];
try {
  const file = path.join(work, 'schedule.csv');
  writeFileSync(file, schedule);
  for (let round = 0; round < rounds; ++round) {
    const start = Date.now();
    try {
      execFileSync(tuboraCalc, ['schedule', '--output', path.join(work, 'results.xlsx'), file], { stdio: 'ignore' });
    } catch {
      // Failed runs give exit status 1; the workbook is written all the same.
    }
    native.push(Date.now() - start);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}

const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
try {
  const page = await browser.newPage({ acceptDownloads: true });
  await page.goto(server.url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'schedule.csv', mimeType: 'text/csv', buffer: schedule });
  await page.locator('#schedule-summary').getByText(`schedule.csv: ${runs} runs`).waitFor({ timeout: 600000 });
  console.log(`Headless ${await browser.version()}; the results of ${runs} cable runs, median of ${rounds} saves from the click to the download:`);
  for (const kind of ['CSV', 'xlsx']) {
    const times = [];
    for (let round = 0; round < rounds; ++round) {
      const start = Date.now();
      const [download] = await Promise.all([
        page.waitForEvent('download', { timeout: 600000 }),
        page.getByRole('button', { name: `save the results (${kind})` }).click(),
      ]);
      times.push(Date.now() - start);
      await download.delete();
    }
    console.log(`  ${kind.padEnd(4)} in the page: ${median(times)} ms`);
  }
  console.log(`  xlsx by native tubora-calc (sizing included): ${median(native)} ms`);
} finally {
  await browser.close();
  await server.stop();
}
