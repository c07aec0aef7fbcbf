// The same texts as tubora-calc: generated runs of both methods (readable,
// unreadable and overflowing entries, either decimal separator) answered by the
// page's bridge and by the native `tubora-calc --format json --explain`, compared
// member by member.
import { execFile } from 'node:child_process';
import { test, expect } from './fixtures.js';
import { tuboraCalc } from './site.js';

const caseCount = 1200;

// A small seeded generator, so that every run of the suite checks the same cases.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  const pick = (list) => list[below(list.length)];
  return { next, below, pick };
}

const random = generator(20261215);

// Count texts: small counts, signs, hexadecimal, the limits of the 32-bit Integer and
// beyond, blanks, and texts that are no integer at all.
function countText(separator) {
  return random.pick([
    () => String(random.below(12)),
    () => String(random.below(90)),
    () => String(random.below(3000) - 1500),
    () => `$${random.below(256).toString(16).toUpperCase()}`,
    () => `0x${random.below(64).toString(16)}`,
    () => random.pick(['2147483647', '-2147483648', '2147483648', '-2147483649', '99999999999', '$FFFFFFFF', '$100000000']),
    () => random.pick([' 7', '7 ', '+3', '--3', '', 'abc', `1${separator}5`, '1e2', '\u00a012', '٣', '0x', '$']),
  ])();
}

// Size and number texts: decimals with the separator in use (and the other one),
// exponents up to and beyond the Real and double ranges, blanks and empty texts.
function realText(separator) {
  const other = separator === '.' ? ',' : '.';
  const decimal = () => `${random.below(120)}${separator}${random.below(100)}`;
  return random.pick([
    () => String(random.below(50)),
    decimal,
    decimal,
    () => `-${decimal()}`,
    () => `${random.below(10)}${other}5`,
    () => `${random.below(9) + 1}e${random.pick([300, 307, 308, 309, 400, 4931, 4932, 5000, -5000])}`,
    () => random.pick(['', '', ' 4', '4 ', `${separator}5`, `5${separator}`, 'abc', '1e', 'inf', 'NaN', '½', '1\u00a0000', '0']),
  ])();
}

function conductorCase(sizes, separator) {
  const counts = sizes.map(() => (random.next() < 0.3 ? countText(separator) : ''));
  const args = sizes.flatMap((size, row) => (counts[row] === '' ? [] : [`${size}=${counts[row]}`]));
  return { mode: 'conductors', separator, counts, args: ['conductors', ...args] };
}

function cableCase(kinds, separator) {
  const rows = Array.from({ length: 1 + random.below(7) }, () => [realText(separator), realText(separator)]);
  const kind = random.below(kinds.length);
  const args = ['cables', '--wireway', kinds[kind].name, ...rows.map(([size, number]) => `${size}:${number}`)];
  return { mode: 'cables', separator, rows, kind, args };
}

function native(args, separator) {
  return new Promise((resolve, reject) => {
    execFile(tuboraCalc, ['--format', 'json', '--explain', '--decimal-separator', separator, ...args], (failure, stdout, stderr) => {
      // Exit status 1 (a failed run) and 3 (the cable method) still answer in JSON.
      if (failure && ![1, 3].includes(failure.code)) reject(new Error(`tubora-calc ${args.join(' ')}: ${stderr}`));
      else resolve(JSON.parse(stdout));
    });
  });
}

async function allNative(cases, parallel) {
  const answers = new Array(cases.length);
  let next = 0;
  const worker = async () => {
    while (next < cases.length) {
      const index = next++;
      answers[index] = await native(cases[index].args, cases[index].separator);
    }
  };
  await Promise.all(Array.from({ length: parallel }, worker));
  return answers;
}

test('the page and tubora-calc give the same answers, member by member', async ({ calculator: page }) => {
  test.setTimeout(300000);
  const tables = await page.evaluate(() => import('./core.js').then((core) => core.ready));
  const cases = Array.from({ length: caseCount }, (_, index) => {
    const separator = index % 3 === 2 ? ',' : '.';
    return index % 2 === 0 ? conductorCase(tables.conductorSizes, separator) : cableCase(tables.wirewayKinds, separator);
  });

  const fromPage = await page.evaluate(async (runs) => {
    const core = await import('./core.js');
    return runs.map((run) => {
      core.useDecimalSymbol(run.separator);
      const answer = run.mode === 'conductors' ? core.calculateConductors(run.counts) : core.calculateCables(run.rows, run.kind);
      return answer.record;
    });
  }, cases);
  const fromProgram = await allNative(cases, 4);

  // The page's explanation leaves out the cable rows the sum leaves out (an empty
  // size or number), which tubora-calc lists; every other line is the same.
  cases.forEach((run, index) => {
    const { explanation } = fromProgram[index];
    if (run.mode !== 'cables' || !explanation) return;
    fromProgram[index].explanation = explanation.filter(
      (line, row) => row >= run.rows.length || (run.rows[row][0] !== '' && run.rows[row][1] !== ''),
    );
  });

  const statuses = {};
  const differences = [];
  cases.forEach((run, index) => {
    statuses[fromProgram[index].status] = (statuses[fromProgram[index].status] ?? 0) + 1;
    const names = new Set([...Object.keys(fromPage[index]), ...Object.keys(fromProgram[index])]);
    for (const name of names) {
      const [ours, theirs] = [fromPage[index][name], fromProgram[index][name]];
      if (JSON.stringify(ours) !== JSON.stringify(theirs)) {
        differences.push(`${run.args.join(' ')} (separator ${run.separator}): ${name} ${JSON.stringify(ours)} ≠ ${JSON.stringify(theirs)}`);
      }
    }
  });
  expect(differences.length, differences.slice(0, 20).join('\n')).toBe(0);
  // The cases reach every outcome, failures of both kinds among them.
  expect(Object.keys(statuses).sort()).toEqual(['cable-method', 'failed', 'nothing-to-size', 'sized']);
  const messages = fromProgram.map((answer) => answer.message ?? '');
  expect(messages.some((message) => message.endsWith('is not a valid integer value.'))).toBe(true);
  expect(messages.some((message) => message.endsWith('is not a valid floating point value.'))).toBe(true);
  expect(messages).toContain('Floating point overflow.');
});
