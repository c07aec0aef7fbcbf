// The test object of the suite: the page's address from the run's static server, and
// the page opened and ready (the core loaded, the fields built), which must raise no
// uncaught error and log no console error while the test drives it.
import { test as base, expect } from '@playwright/test';

export { expect };

export const test = base.extend({
  baseURL: async ({}, use) => {
    await use(process.env.TUBORA_WEB_URL);
  },
  calculator: async ({ page }, use) => {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    await page.goto('./');
    await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
    await use(page);
    expect(errors).toEqual([]);
  },
});
