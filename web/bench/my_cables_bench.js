// How long "my cables" holds up the page with a long list: importing it, adding,
// changing and removing an entry, searching, and reloading the page with it kept, with
// one cable row taking its size from the list. For each, the time the page's own
// handler takes with the layout it causes, and the longest task the browser saw
// (long tasks are those over 50 ms, counted 0 when there was none). The row's choice is
// filled with the whole list when it is first used after an import ("choose": its most
// is that first use). Importing over the list skips the question whether to replace it,
// whose answer would be the user's time. A benchmark to read, not a test: it prints the
// median and the most of five rounds of each, and fails only when it cannot measure.
//
//   node bench/my_cables_bench.js [entries...]    (after scripts/build-web.sh; from web/)
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const sizes = process.argv.slice(2).map(Number).filter((n) => n > 0);
const entryCounts = sizes.length > 0 ? sizes : [10000, 100000];
const rounds = 5;
const format = (ms) => (ms === null ? 'none' : `${ms.toFixed(0)} ms`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A list as a maker's catalogue gives it: names that differ late, a diameter, a note.
function listFile(entries) {
  const lines = ['name,diameter,note'];
  for (let i = 0; i < entries; ++i) lines.push(`PVC/SWA ${i % 4 + 2}c ${i},${(10 + (i % 400) / 10).toFixed(1)},sheet ${i % 90}`);
  return `${lines.join('\n')}\n`;
}

// Every long task from the page's start, kept for the measurements to read.
function watchLongTasks() {
  window.longTasks = [];
  new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((entry) => entry.duration))).observe({ type: 'longtask' });
}

async function ready(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
}

async function measure(entries, url, browser) {
  const context = await browser.newContext();
  await context.addInitScript(watchLongTasks);
  const page = await context.newPage();
  page.on('dialog', (dialog) => dialog.accept());
  await page.goto(url);
  await ready(page);
  // One row takes its size from the list, so that its choice follows every change.
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await page.getByLabel('size given as, row 1').selectOption('list');

  const figures = await page.evaluate(async ({ text, rounds }) => {
    const settle = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const byId = (id) => document.getElementById(id);
    const layout = () => document.body.offsetHeight;
    const status = byId('my-cables-status');
    const result = {};
    // Runs the action `rounds` times: each time the page's handler with its layout, and
    // the longest task seen until the page has drawn it.
    const measure = async (name, action) => {
      result[name] = [];
      for (let round = 0; round < rounds; ++round) {
        await settle();
        window.longTasks.length = 0;
        const start = performance.now();
        await action(round);
        const handler = performance.now() - start;
        await settle();
        await new Promise((resolve) => setTimeout(resolve, 100));
        result[name].push({ handler, longTask: window.longTasks.length ? Math.max(...window.longTasks) : null });
      }
    };

    window.confirm = () => true;
    await measure('import', async (round) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], `catalogue-${round}.csv`, { type: 'text/csv' }));
      byId('import-cables').files = transfer.files;
      byId('import-cables').dispatchEvent(new Event('change'));
      while (!status.textContent.includes(`catalogue-${round}.csv`) && byId('import-problem').hidden) await new Promise((resolve) => setTimeout(resolve, 1));
      if (!byId('import-problem').hidden) throw new Error(byId('import-problem').textContent);
      layout();
    });
    const typeEntry = (name, diameter) => {
      byId('entry-name').value = name;
      byId('entry-diameter').value = diameter;
      byId('entry-note').value = 'bench';
    };
    await measure('add', (round) => {
      typeEntry(`added in the bench ${round}`, '12.5');
      byId('save-entry').click();
      layout();
    });
    await measure('change', (round) => {
      byId('my-cables-list').querySelector('button').click();
      typeEntry(`changed in the bench ${round}`, '13.5');
      byId('save-entry').click();
      layout();
    });
    await measure('remove', () => {
      byId('my-cables-list').querySelectorAll('button')[1].click();
      layout();
    });
    await measure('search', (round) => {
      byId('my-cables-search').value = `sheet ${40 + round}`;
      byId('my-cables-search').dispatchEvent(new Event('input'));
      layout();
    });
    byId('my-cables-search').value = '';
    byId('my-cables-search').dispatchEvent(new Event('input'));
    // The row's choice gets the whole list when it is first used after the import.
    await measure('choose', (round) => {
      const choice = byId('cable-entry-1');
      choice.focus();
      choice.value = choice.options[5 + round].value;
      choice.blur();
      layout();
    });
    await measure('calculate', (round) => {
      byId('cable-number-1').value = String(2 + round);
      byId('calculate').click();
      layout();
    });
    return result;
  }, { text: listFile(entries), rounds });

  figures.reload = [];
  for (let round = 0; round < rounds; ++round) {
    await page.reload();
    await ready(page);
    await page.waitForTimeout(300);
    figures.reload.push(
      await page.evaluate(() => ({
        handler: performance.getEntriesByName('tubora-usable')[0].startTime,
        longTask: window.longTasks.length ? Math.max(...window.longTasks) : null,
      })),
    );
  }
  figures.kept = await page.locator('#my-cables-page').textContent();
  await context.close();
  return figures;
}

const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
try {
  console.log(`Headless ${await browser.version()}; "my cables" with one cable row taking its size from the list`);
  for (const entries of entryCounts) {
    const figures = await measure(entries, server.url, browser);
    console.log(`${entries} entries (${(listFile(entries).length / 1024).toFixed(0)} KiB of CSV), after reload: ${figures.kept}`);
    for (const [action, times] of Object.entries(figures)) {
      if (action === 'kept') continue;
      const handlers = times.map((time) => time.handler);
      const longTasks = times.map((time) => time.longTask ?? 0);
      const what = action === 'reload' ? 'usable after' : 'handler and layout';
      const longest = Math.max(...longTasks) > 0 ? `median ${format(median(longTasks))}, most ${format(Math.max(...longTasks))}` : 'none';
      console.log(`  ${action.padEnd(10)} ${what}: median ${format(median(handlers))}, most ${format(Math.max(...handlers))}; longest task: ${longest}`);
    }
  }
} finally {
  await browser.close();
  await server.stop();
}
