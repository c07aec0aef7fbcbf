// The native tubora-calc, run on a schedule or a single run to compare the page's
// answers with.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { tuboraCalc } from './site.js';

// What the native tubora-calc answers for the schedule `text`, with a cable list file of
// `listCsv` when given: its standard output and standard error, and the file it wrote
// when `output` names one (in a folder of its own, read back as bytes).
async function nativeSchedule(text, { separator = '.', listCsv = null, output = null }) {
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-schedule-'));
  try {
    const file = path.join(directory, 'schedule.csv');
    await writeFile(file, text);
    const list = [];
    if (listCsv !== null) {
      list.push('--cables', path.join(directory, 'cables.csv'));
      await writeFile(list[1], listCsv);
    }
    const written = output === null ? [] : ['--output', path.join(directory, output)];
    // Failed runs give exit status 1 with the answers all the same.
    const run = promisify(execFile)(tuboraCalc, ['--decimal-separator', separator, ...list, 'schedule', ...written, file], { encoding: 'buffer' });
    const done = await run.then((ok) => ok, (failed) => failed);
    const saved = output === null ? null : await readFile(written[1]).catch(() => null);
    return { stdout: done.stdout, stderr: done.stderr.toString(), saved };
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}

// The CSV that the native tubora-calc writes for the schedule `text`, with a cable list
// file of `listCsv` when given.
export async function nativeCsv(text, separator = '.', listCsv = null) {
  return (await nativeSchedule(text, { separator, listCsv })).stdout;
}

// The workbook that the native tubora-calc writes for the schedule `text` with
// `--output results.xlsx` (null when it wrote none), and its standard error.
export async function nativeWorkbook(text, separator = '.') {
  const { saved, stderr } = await nativeSchedule(text, { separator, output: 'results.xlsx' });
  return { workbook: saved, stderr };
}


// The lines that the native tubora-calc prints for one run: `args` after the global
// options, with the decimal separator and, when given, a cable list file of `listCsv`.
export async function nativeLines(args, { separator = '.', listCsv = null } = {}) {
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-run-'));
  try {
    const global = ['--decimal-separator', separator];
    if (listCsv !== null) {
      const file = path.join(directory, 'cables.csv');
      await writeFile(file, listCsv);
      global.push('--cables', file);
    }
    const run = promisify(execFile)(tuboraCalc, [...global, ...args], { encoding: 'utf8' });
    const done = await run.then((ok) => ok, (failed) => failed);
    return { lines: done.stdout.split('\n').filter((line) => line !== ''), errors: done.stderr, status: done.code ?? 0 };
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}

// The drawing that the native tubora-calc writes with --draw for one cable run: `args`
// after the global options and `--draw FILE`, with the decimal separator.
export async function nativeDrawing(args, separator = '.') {
  const directory = await mkdtemp(path.join(os.tmpdir(), 'tubora-draw-'));
  try {
    const file = path.join(directory, 'run.svg');
    await promisify(execFile)(tuboraCalc, ['--decimal-separator', separator, 'cables', '--draw', file, ...args]);
    return await readFile(file, 'utf8');
  } finally {
    await rm(directory, { recursive: true, force: true });
  }
}
