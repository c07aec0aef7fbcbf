// Where the tests and benchmarks find what they drive: the built site, the native
// tubora-calc to compare with, Debian's chromium and how to start it.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const siteDirectory = process.env.TUBORA_SITE ?? path.join(repository, 'build-web/site');
export const tuboraCalc = process.env.TUBORA_CALC ?? path.join(repository, 'build/calc/tubora-calc');

// Headless chromium as root, without a sandbox, without any network of its own
// (updates, sync, QUIC) and on a fresh profile for every launch.
export const chromiumLaunch = {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};
