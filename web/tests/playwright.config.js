// The browser suite: Playwright driving Debian's chromium headless against the built
// site, served by a plain static server.
import { defineConfig } from '@playwright/test';
import { chromiumLaunch } from './site.js';

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.js',
  globalSetup: './global_setup.js',
  workers: 2,
  timeout: 120000,
  reporter: [['list']],
  outputDir: '../test-results',
  use: {
    browserName: 'chromium',
    headless: true,
    launchOptions: chromiumLaunch,
    locale: 'en-GB',
  },
});
