// The test object of the suite: the page's address from the run's static server, and
// the page opened and ready (the core loaded, the fields built).
import { test as base, expect } from '@playwright/test';

export { expect };

export const test = base.extend({
  baseURL: async ({}, use) => {
    await use(process.env.TUBORA_WEB_URL);
  },
  calculator: async ({ page }, use) => {
    await page.goto('./');
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await use(page);
  },
});
