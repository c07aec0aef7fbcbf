// A large schedule in the browser: a cable schedule of about 50 MB opened in the page,
// sized in the schedule worker and saved, against the native tubora-calc on the same
// file. Prints the time to size and to save, the longest block of the page's main
// thread (Long Tasks and the longest gap between animation frames) and the memory of
// the page's renderer process (which holds the worker too) before, during and after.
// A benchmark to read, not a test: it fails only when it cannot measure.
//
//   node bench/schedule_bench.js [RUNS]   (after scripts/build-web.sh and a native
//                                          build/calc/tubora-calc; from web/, after npm ci)
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory, tuboraCalc } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const runs = Number(process.argv[2] ?? 1000000);
const mb = (bytes) => `${(bytes / 1048576).toFixed(0)} MiB`;
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function makeSchedule(directory) {
  const file = path.join(directory, 'schedule.csv');
  writeFileSync(file, execFileSync('awk', ['-v', `runs=${runs}`, '-f', path.join(here, '../../bench/make_cable_schedule.awk')], { maxBuffer: 1 << 30 }));
  return file;
}

function nativeTimes(file, output) {
  const times = [];
  for (let run = 0; run < 3; ++run) {
    const start = performance.now();
    const done = spawnSync('sh', ['-c', `"$0" --decimal-separator . schedule "$1" > "$2"`, tuboraCalc, file, output]);
    if (done.status !== 0 && done.status !== 1) throw new Error(`tubora-calc ended with ${done.status}`);
    times.push(performance.now() - start);
  }
  return times;
}

// Resident memory of the renderer processes (the page and its workers) and of the
// browser process, from /proc.
async function memory(browserSession) {
  const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
  const resident = (id) => {
    try {
      const status = readFileSync(`/proc/${id}/status`, 'utf8');
      return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
    } catch {
      return 0;  // the process has ended
    }
  };
  const sum = (type) => processInfo.filter((info) => info.type === type).reduce((total, info) => total + resident(info.id), 0);
  return { renderer: sum('renderer'), browser: sum('browser') };
}

async function collectGarbage(pageSession) {
  for (let pass = 0; pass < 3; ++pass) await pageSession.send('HeapProfiler.collectGarbage');
  await new Promise((resolve) => setTimeout(resolve, 1000));
}

async function sample(browserSession, until) {
  let peak = { renderer: 0, browser: 0 };
  while (!until.done) {
    const now = await memory(browserSession);
    peak = { renderer: Math.max(peak.renderer, now.renderer), browser: Math.max(peak.browser, now.browser) };
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return peak;
}

// The longest task of the main thread and the longest gap between animation frames,
// from the moment this is called.
function startProbes(page) {
  return page.evaluate(() => {
    window.probe = { longest: 0, tasks: 0, gap: 0, last: performance.now() };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        window.probe.tasks += 1;
        window.probe.longest = Math.max(window.probe.longest, entry.duration);
      }
    }).observe({ type: 'longtask' });
    const frame = (time) => {
      window.probe.gap = Math.max(window.probe.gap, time - window.probe.last);
      window.probe.last = time;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

const readProbes = (page) => page.evaluate(() => {
  const { longest, tasks, gap } = window.probe;
  window.probe = { ...window.probe, longest: 0, tasks: 0, gap: 0, last: performance.now() };
  return { longest, tasks, gap };
});

async function inBrowser(browser, url, file, expectedBytes) {
  const context = await browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  const browserSession = await browser.newBrowserCDPSession();
  const pageSession = await context.newCDPSession(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.evaluate(async () => {
    const core = await import('./core.js');
    core.useDecimalSymbol('.');
  });
  await collectGarbage(pageSession);
  const idle = await memory(browserSession);
  await startProbes(page);

  const sizing = { done: false };
  const peakSizing = sample(browserSession, sizing);
  await page.evaluate(() => {
    window.openedAt = null;
    document.getElementById('schedule-file').addEventListener('change', () => { window.openedAt = performance.now(); }, { capture: true, once: true });
  });
  await page.locator('#schedule-file').setInputFiles(file);
  await page.waitForFunction(() => !document.getElementById('schedule-results').hidden, null, { timeout: 600000, polling: 50 });
  const sizedIn = await page.evaluate(() => performance.now() - window.openedAt);
  sizing.done = true;
  const duringSizing = await peakSizing;
  const sizingBlocks = await readProbes(page);
  const summary = await page.locator('#schedule-summary').textContent();
  await collectGarbage(pageSession);
  const holding = await memory(browserSession);

  const saving = { done: false };
  const peakSaving = sample(browserSession, saving);
  const saveStart = performance.now();
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#save-results').click()]);
  const savedPath = await download.path();
  const savedIn = performance.now() - saveStart;
  saving.done = true;
  const duringSaving = await peakSaving;
  const savingBlocks = await readProbes(page);
  const savedBytes = statSync(savedPath).size;
  if (savedBytes !== expectedBytes) throw new Error(`saved ${savedBytes} bytes, tubora-calc wrote ${expectedBytes}`);

  await page.locator('#schedule-file').setInputFiles({ name: 'small.csv', mimeType: 'text/csv', buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\n') });
  await page.waitForFunction(() => document.getElementById('schedule-summary').textContent.startsWith('small.csv'));
  await collectGarbage(pageSession);
  const after = await memory(browserSession);
  await context.close();
  return { summary, sizedIn, savedIn, idle, duringSizing, holding, duringSaving, after, sizingBlocks, savingBlocks };
}

const directory = mkdtempSync(path.join(os.tmpdir(), 'tubora-schedule-bench-'));
const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
try {
  const file = makeSchedule(directory);
  const output = path.join(directory, 'native.csv');
  const native = nativeTimes(file, output);
  const expectedBytes = statSync(output).size;
  console.log(`Schedule of ${runs} cable runs, ${mb(statSync(file).size)} (${statSync(file).size} bytes); answers ${mb(expectedBytes)}`);
  console.log(`Native tubora-calc: ${native.map(seconds).join(', ')} (median ${seconds(median(native))})`);
  console.log(`Headless ${await browser.version()}`);
  for (let round = 1; round <= 2; ++round) {
    const f = await inBrowser(browser, server.url, file, expectedBytes);
    const over = (m) => `renderer ${mb(m.renderer)} (+${mb(m.renderer - f.idle.renderer)}), browser process ${mb(m.browser)}`;
    console.log(`Round ${round}: ${f.summary}`);
    console.log(`  sized in ${seconds(f.sizedIn)} (${(f.sizedIn / median(native)).toFixed(2)}× tubora-calc); saved in ${seconds(f.savedIn)}`);
    console.log(`  main thread while sizing: longest task ${f.sizingBlocks.longest.toFixed(0)} ms (${f.sizingBlocks.tasks} over 50 ms), longest frame gap ${f.sizingBlocks.gap.toFixed(0)} ms`);
    console.log(`  main thread while saving: longest task ${f.savingBlocks.longest.toFixed(0)} ms (${f.savingBlocks.tasks} over 50 ms), longest frame gap ${f.savingBlocks.gap.toFixed(0)} ms`);
    console.log(`  memory idle:            renderer ${mb(f.idle.renderer)}, browser process ${mb(f.idle.browser)}`);
    console.log(`  peak while sizing:      ${over(f.duringSizing)}`);
    console.log(`  results held (after GC): ${over(f.holding)}`);
    console.log(`  peak while saving:      ${over(f.duringSaving)}`);
    console.log(`  after a small schedule replaced it (after GC): ${over(f.after)}`);
  }
} finally {
  await browser.close();
  await server.stop();
  rmSync(directory, { recursive: true, force: true });
}
