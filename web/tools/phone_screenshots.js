// Screenshots of the web app at phone size (360 × 640 CSS pixels, twice the pixel
// density) for the README: the conductor method with counts typed, its result with
// how it came about (light and dark), and an error beside its field.
//   node tools/phone_screenshots.js OUTPUT_DIRECTORY      (from web/, after npm ci)
import path from 'node:path';
import { chromium } from '@playwright/test';
import { chromiumLaunch, siteDirectory } from '../tests/site.js';
import { serveSite } from '../tests/static_server.js';

const output = path.resolve(process.argv[2] ?? '.');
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
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
