// A schedule opened in the page as a workbook against the same schedule as CSV: RUNS
// cable runs (default 100,000) from bench/make_cable_schedule.awk, saved as .xlsx and
// .ods by LibreOffice Calc, each opened in headless chromium until the summary is
// shown. The forms are opened one after another in each of ROUNDS rounds (default 5),
// so that a machine shared with other work loads each form alike: each round's times
// and the workbooks' against that round's CSV, the load average before and after, the
// median of each form and the median ratio (goal: within 2×), and the page's heap
// after each. A benchmark to read, not a test.
//
//   node bench/workbook_bench.js [RUNS] [ROUNDS]  (after scripts/build-web.sh; from web/, after npm ci)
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
const rounds = Number(process.argv[3] ?? 5);
const kinds = ['csv', 'xlsx', 'ods'];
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
  console.log(`Headless ${await browser.version()}; a schedule of ${runs} cable runs, ${rounds} rounds, each form opened until the summary is shown:`);
  const load = () => os.loadavg().map((average) => average.toFixed(1)).join(' ');
  const pages = {};
  for (const kind of kinds) {
    pages[kind] = await browser.newPage();
    await pages[kind].goto(server.url);
    await pages[kind].waitForFunction(() => document.body.dataset.state === 'ready');
  }
  const times = Object.fromEntries(kinds.map((kind) => [kind, []]));
  const heaps = {};
  for (let round = 0; round < rounds; ++round) {
    const before = load();
    for (const kind of kinds) {
      const page = pages[kind];
      const start = Date.now();
      await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: `schedule-${round}.${kind}`, mimeType: 'application/octet-stream', buffer: files[kind] });
      await page.locator('#schedule-summary').getByText(`schedule-${round}.${kind}: ${runs} runs`).waitFor({ timeout: 600000 });
      times[kind].push(Date.now() - start);
      heaps[kind] = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? 0);
    }
    const ratios = kinds.slice(1).map((kind) => `${kind} ${(times[kind][round] / times.csv[round]).toFixed(2)}×`);
    console.log(`  round ${round + 1}: ${kinds.map((kind) => `${kind} ${times[kind][round]} ms`).join(', ')}; ${ratios.join(', ')} the CSV's; load average ${before} before, ${load()} after`);
  }
  for (const kind of kinds) {
    const ratio = kind === 'csv' ? '' : `; median ratio ${median(times[kind].map((time, round) => time / times.csv[round])).toFixed(2)}× the CSV's (goal: within 2×)`;
    console.log(`  ${kind.padEnd(4)} ${(files[kind].length / 1024).toFixed(0).padStart(7)} KiB: median ${median(times[kind])} ms${ratio}; page heap after ${(heaps[kind] / 1048576).toFixed(0)} MiB`);
    await pages[kind].close();
  }
} finally {
  await browser.close();
  await server.stop();
}
