// A schedule opened in the page as a workbook against the same schedule as CSV: RUNS
// cable runs (default 100,000) from bench/make_cable_schedule.awk, saved as .xlsx and
// .ods by LibreOffice Calc, each opened in headless chromium until the summary is
// shown: the median of 3 openings each, the workbooks' times against the CSV's
// (goal: within 2×), and the page's heap after each. A benchmark to read, not a test.
//
//   node bench/workbook_bench.js [RUNS]     (after scripts/build-web.sh; from web/, after npm ci)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const runs = Number(process.argv[2] ?? 100000);
const rounds = 3;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const work = mkdtempSync(path.join(os.tmpdir(), 'tubora-workbook-bench-'));
const files = {};
try {
  const csv = path.join(work, 'schedule.csv');
  writeFileSync(csv, execFileSync('awk', ['-v', `runs=${runs}`, '-f', path.join(here, '../../bench/make_cable_schedule.awk')], { maxBuffer: 1 << 30 }));
  for (const kind of ['xlsx', 'ods']) {
    execFileSync('soffice', [`-env:UserInstallation=file://${work}/profile`, '--headless', '--convert-to', kind, '--outdir', work, csv], {
      env: { ...process.env, HOME: work, LC_ALL: 'C', TZ: 'UTC' },
      stdio: 'ignore',
    });
  }
  for (const kind of ['csv', 'xlsx', 'ods']) files[kind] = readFileSync(path.join(work, `schedule.${kind}`));
} finally {
  rmSync(work, { recursive: true, force: true });
}

const server = await serveSite(siteDirectory);
const browser = await chromium.launch({ ...chromiumLaunch, args: [...chromiumLaunch.args, '--enable-precise-memory-info'] });
try {
  console.log(`Headless ${await browser.version()}; a schedule of ${runs} cable runs, median of ${rounds} openings until the summary is shown:`);
  const times = {};
  for (const kind of ['csv', 'xlsx', 'ods']) {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.state === 'ready');
    const opened = [];
    let heap = 0;
    for (let round = 0; round < rounds; ++round) {
      const start = Date.now();
      await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: `schedule-${round}.${kind}`, mimeType: 'application/octet-stream', buffer: files[kind] });
      await page.locator('#schedule-summary').getByText(`schedule-${round}.${kind}: ${runs} runs`).waitFor({ timeout: 600000 });
      opened.push(Date.now() - start);
      heap = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
    }
    times[kind] = median(opened);
    const ratio = kind === 'csv' ? '' : ` = ${(times[kind] / times.csv).toFixed(2)}× the CSV's (goal: within 2×)`;
    console.log(`  ${kind.padEnd(4)} ${(files[kind].length / 1024).toFixed(0).padStart(7)} KiB: ${times[kind]} ms${ratio}; page heap after ${(heap / 1048576).toFixed(0)} MiB`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
