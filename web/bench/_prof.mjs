import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';
const N = Number(process.argv[2] ?? 10000);
const server = await serveSite(siteDirectory);
const browser = await chromium.launch(chromiumLaunch);
const page = await browser.newPage();
await page.goto(server.url);
await page.waitForFunction(() => document.body.dataset.state === 'ready');
const cdp = await page.context().newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
const lines = ['name,diameter,note'];
for (let i = 0; i < N; ++i) lines.push(`PVC/SWA ${i % 4 + 2}c ${i},${(10 + (i % 400) / 10).toFixed(1)},sheet ${i % 90}`);
const text = lines.join('\n') + '\n';
async function profile(label, fn, arg) {
  await cdp.send('Profiler.start');
  const ms = await page.evaluate(fn, arg);
  const { profile } = await cdp.send('Profiler.stop');
  const self = new Map();
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const dt = profile.timeDeltas; 
  profile.samples.forEach((id, i) => { const n = byId.get(id); const k = `${n.callFrame.functionName || '(anon)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`; self.set(k, (self.get(k) ?? 0) + (dt[i] ?? 0) / 1000); });
  console.log(label, ms, [...self].sort((a, b) => b[1] - a[1]).slice(0, 12).map(([k, v]) => `${v.toFixed(1)} ${k}`).join('\n  '));
}
await profile('import', async (t) => {
  const s = performance.now();
  const transfer = new DataTransfer(); transfer.items.add(new File([t], 'c.csv'));
  const input = document.getElementById('import-cables'); input.files = transfer.files; input.dispatchEvent(new Event('change'));
  while (!document.getElementById('my-cables-status').textContent.includes('c.csv')) await new Promise((r) => setTimeout(r, 1));
  return performance.now() - s;
}, text);
await profile('add', () => { const s = performance.now(); document.getElementById('entry-name').value = 'zz'; document.getElementById('entry-diameter').value = '12'; document.getElementById('save-entry').click(); return performance.now() - s; });
await profile('add2', () => { const s = performance.now(); document.getElementById('entry-name').value = 'zz2'; document.getElementById('entry-diameter').value = '12'; document.getElementById('save-entry').click(); return performance.now() - s; });
await browser.close(); await server.stop();
