// The page's Content-Security-Policy: scripts and WebAssembly from the site only, no
// inline script, no plug-ins. An injected script does not run, and using the page,
// online and offline, breaks no rule of it.
import { test, expect } from './fixtures.js';

const recordViolations = () => {
  window.violations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
};

test('an inline script put into the page does not run', async ({ page }) => {
  await page.addInitScript(recordViolations);
  await page.goto('./');
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  const ran = await page.evaluate(async () => {
    window.injectedRan = false;
    const script = document.createElement('script');
    script.textContent = 'window.injectedRan = true;';
    document.body.append(script);
    const image = document.createElement('img');
    image.setAttribute('onerror', 'window.injectedRan = true;');
    image.src = 'no-such-image.png';
    document.body.append(image);
    await new Promise((resolve) => setTimeout(resolve, 200));
    return window.injectedRan;
  });
  expect(ran).toBe(false);
  expect(await page.evaluate(() => window.violations)).toEqual(expect.arrayContaining(['script-src-elem inline', 'script-src-attr inline']));
});

test('no rule is broken in use, online and offline', async ({ page, context }) => {
  await page.addInitScript(recordViolations);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto('./');
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.getByRole('status', { name: 'Conduit diameter in mm' })).toHaveText('20');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 's.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from('id,mode,wireway,size,count\nA,conductors,,2.5,4\nB,cables,,x,1\n'),
  });
  await expect(page.locator('#schedule-rows tr')).toHaveCount(2);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await page.getByLabel('cable size, row 1', { exact: true }).fill('10');
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('2');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toHaveText('50');
  await context.setOffline(false);
  expect(await page.evaluate(() => window.violations)).toEqual([]);
  expect(errors).toEqual([]);
});
