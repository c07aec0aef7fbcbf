// Lighthouse's mobile run of the built site: its four category scores and the page's
// layout shift, largest paint, first paint and blocking time, under Lighthouse's own
// phone profile (a slow 4G network and a CPU four times slower, simulated), with
// Debian's chromium started by chrome-launcher. A benchmark to read, not a test: it
// prints the figures of each run and their medians, and fails only when it cannot
// measure.
//
//   node bench/lighthouse_bench.js [RUNS]     (after scripts/build-web.sh; from web/, after npm ci)
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const runs = Number(process.argv[2] ?? 3);
const chromePath = process.env.CHROME_PATH ?? '/usr/bin/chromium';
const chromeFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const metrics = [
  { audit: 'cumulative-layout-shift', name: 'layout shift', unit: '', digits: 3 },
  { audit: 'largest-contentful-paint', name: 'largest paint', unit: ' s', scale: 1 / 1000, digits: 2 },
  { audit: 'first-contentful-paint', name: 'first paint', unit: ' s', scale: 1 / 1000, digits: 2 },
  { audit: 'total-blocking-time', name: 'blocking time', unit: ' ms', digits: 0 },
  { audit: 'speed-index', name: 'speed index', unit: ' s', scale: 1 / 1000, digits: 2 },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One fresh chromium per run, so that no run finds the cache or the service worker of
// the one before.
async function oneRun(url) {
  const chrome = await chromeLauncher.launch({ chromePath, chromeFlags });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories });
    if (!result?.lhr) throw new Error('Lighthouse gave no report');
    const { lhr } = result;
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
    const figures = {};
    for (const category of categories) figures[category] = Math.round(lhr.categories[category].score * 100);
    for (const metric of metrics) figures[metric.name] = lhr.audits[metric.audit].numericValue * (metric.scale ?? 1);
    const failing = Object.values(lhr.audits)
      .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary')
      .map((audit) => audit.id);
    return { figures, failing, version: lhr.lighthouseVersion, userAgent: lhr.environment.hostUserAgent };
  } finally {
    await chrome.kill();
  }
}

function line(figures) {
  return [
    ...categories.map((category) => `${category} ${figures[category]}`),
    ...metrics.map((metric) => `${metric.name} ${figures[metric.name].toFixed(metric.digits)}${metric.unit}`),
  ].join(', ');
}

const server = await serveSite(siteDirectory);
try {
  const results = [];
  for (let run = 1; run <= runs; ++run) {
    const result = await oneRun(server.url);
    results.push(result);
    console.log(`run ${run}: ${line(result.figures)}`);
    if (result.failing.length > 0) console.log(`  audits not passed: ${result.failing.join(', ')}`);
  }
  const medians = {};
  for (const name of [...categories, ...metrics.map((metric) => metric.name)]) {
    medians[name] = median(results.map((result) => result.figures[name]));
  }
  console.log(`Lighthouse ${results[0].version}, mobile profile, ${results[0].userAgent}`);
  console.log(`median of ${runs}: ${line(medians)}`);
  console.log('goals: layout shift below 0.1, largest paint below 2.5 s, performance 95 or more, the other three 100');
} finally {
  await server.stop();
}
