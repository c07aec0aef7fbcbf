// The cross-section drawing under the wireway check's result: a circle for each cable
// with its row, the core's words standing for it, the legend, the cables it could not
// place, the words in place of a conductor run's drawing; following every change of
// the rows; as wide as a phone's page, in light and dark, with no accessibility fault.
import AxeBuilder from '@axe-core/playwright';
import { addListEntry, typeInside, typeRows } from './cable_form.js';
import { test, expect } from './fixtures.js';
import { nativeDrawing } from './native_calc.js';

const phone = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true };

// The rows of the cables drawn, one number per circle, and the number on each label.
async function drawnRows(page) {
  return page.locator('#drawing-picture svg').evaluate((svg) => ({
    circles: [...svg.querySelectorAll('circle[data-row]')].map((circle) => Number(circle.dataset.row)).sort(),
    labels: [...svg.querySelectorAll('text.row-label')].map((label) => Number(label.textContent)).sort(),
    insides: svg.querySelectorAll('.inside').length,
  }));
}

async function legend(page) {
  return page.locator('#drawing-legend-body tr').evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

async function checkCables(page, kind, rows, inside) {
  await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
  await page.getByRole('radio', { name: kind, exact: true }).check();
  await typeRows(page, rows);
  await typeInside(page, inside);
  await page.getByRole('button', { name: 'calculate' }).click();
}

test('each cable a circle marked with its row, the words standing for it and a legend of the rows', async ({ calculator: page }) => {
  // A name of the user's list that reads as markup stays text in the legend.
  await addListEntry(page, { name: '<b>SWA</b>', diameter: '12' });
  await checkCables(page, 'Trunking', [['8.6', '3', 'diameter'], ['35', '2', 'area'], ['<b>SWA</b>', '1', 'list']], {
    shape: 'rectangular',
    width: '50',
    height: '50',
  });
  // 3 × 58.08 (the area of 8.6 mm across, cut to hundredths) + 2 × 35 + 113.09 (12 mm)
  // = 357.33 mm² of 2,500: 14.29 %.
  const words = '6 cables drawn in a 50 × 50 mm trunking, fill 14.29 %';
  await expect(page.locator('#drawing figcaption')).toHaveText(words);
  await expect(page.getByRole('img', { name: words })).toBeVisible();
  expect(await drawnRows(page)).toEqual({ circles: [1, 1, 1, 2, 2, 3], labels: [1, 1, 1, 2, 2, 3], insides: 1 });
  await expect(page.locator('#drawing-picture text.dimension')).toHaveText(['50 mm', '50 mm']);
  await expect(page.locator('#drawing-legend-head th')).toHaveText(['row', 'cable size', 'number']);
  expect(await legend(page)).toEqual([
    ['1', 'Ø 8.6 mm', '3'],
    ['2', '35 mm²', '2'],
    ['3', '<b>SWA</b>', '1'],
  ]);
  await expect(page.locator('#drawing b')).toHaveCount(0);
  await expect(page.locator('#drawing-not-placed')).toBeHidden();
});

test('the drawing follows every change of the rows and the wireway at once', async ({ calculator: page }) => {
  await checkCables(page, 'Conduit', [['ten', '2', 'area']], { shape: 'round', diameter: '25' });
  // The size is refused; the run is worked out again as it is corrected.
  await expect(page.locator('#drawing')).toBeHidden();
  await page.getByLabel('size given as, row 1').selectOption('diameter');
  await page.getByLabel('cable size, row 1', { exact: true }).fill('10');
  await expect(page.locator('#drawing figcaption')).toHaveText('2 cables drawn in a 25 mm conduit, fill 31.99 %');
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('3');
  await expect(page.locator('#drawing-picture circle[data-row]')).toHaveCount(3);
  await expect(page.locator('#drawing figcaption')).toHaveText('3 cables drawn in a 25 mm conduit, fill 47.99 %');
  await page.getByLabel('inside diameter mm').fill('80');
  await expect(page.locator('#drawing figcaption')).toHaveText('3 cables drawn in an 80 mm conduit, fill 4.68 %');
  await expect(page.locator('#drawing-picture text.dimension')).toHaveText('Ø 80 mm');
  // The focus stays in the field being typed in.
  await expect(page.getByLabel('inside diameter mm')).toBeFocused();
  await page.getByLabel('inside diameter mm').fill('');
  await expect(page.locator('#drawing')).toBeHidden();
  await expect(page.getByRole('status', { name: 'Conduit size in mm square' })).toBeVisible();
});

test('cables that find no place are named, and the others drawn', async ({ calculator: page }) => {
  await checkCables(page, 'Trunking', [['12', '1', 'diameter'], ['8', '2', 'diameter']], {
    shape: 'rectangular',
    width: '100',
    height: '10',
  });
  await expect(page.locator('#drawing-not-placed')).toHaveText(
    '1 cable could not be placed in the drawing; the fill rule decides whether it fits',
  );
  expect(await drawnRows(page)).toEqual({ circles: [2, 2], labels: [2, 2], insides: 1 });
  expect(await legend(page)).toEqual([
    ['1', 'Ø 12 mm', '1'],
    ['2', 'Ø 8 mm', '2'],
  ]);
});

// One geometry, one way to draw it: the page's document is the one --draw writes.
test('the page draws the very document tubora-calc --draw writes', async ({ calculator: page }) => {
  const runs = [
    { separator: '.', kind: 2, rows: [['8.6', '3', 'diameter'], ['35', '2', 'area']], inside: { shape: 'rectangular', diameter: '', width: '50', height: '40' }, args: ['--wireway', 'trunking', '--fit', '50x40', 'd8.6:3', '35:2'] },
    { separator: ',', kind: 0, rows: [['6,5', '7', 'diameter']], inside: { shape: 'round', diameter: '32,5', width: '', height: '' }, args: ['--fit', '32,5', 'd6,5:7'] },
  ];
  for (const run of runs) {
    const svg = await page.evaluate(async ({ separator, kind, rows, inside }) => {
      const core = await import('./core.js');
      core.useDecimalSymbol(separator);
      return core.calculateCables(rows, kind, { inside }).drawing.svg;
    }, run);
    expect(svg).toBe(await nativeDrawing(run.args, run.separator));
  }
});

test('a conductor run says why it is not drawn', async ({ calculator: page }) => {
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.locator('#not-drawn')).toHaveText(
    'Conductor runs are not drawn: the program knows no conductor diameters.',
  );
  await expect(page.locator('#drawing')).toBeHidden();
});

test.describe('a German-language browser', () => {
  test.use({ locale: 'de-DE' });

  test('writes the drawing\'s numbers with the decimal comma', async ({ calculator: page }) => {
    await checkCables(page, 'Ducting', [['2,5', '4', 'diameter']], { shape: 'rectangular', width: '12,5', height: '8' });
    await expect(page.locator('#drawing figcaption')).toHaveText(/^4 cables drawn in a 12,5 × 8 mm ducting, fill \d+,\d+ %$/);
    await expect(page.locator('#drawing-picture text.dimension')).toHaveText(['12,5 mm', '8 mm']);
    expect(await legend(page)).toEqual([['1', 'Ø 2,5 mm', '4']]);
  });
});

for (const colorScheme of ['light', 'dark']) {
  test.describe(`on a phone, ${colorScheme} scheme`, () => {
    test.use({ colorScheme, ...phone });

    test('the drawing is as wide as the page, in the page\'s colours, with no accessibility fault', async ({ calculator: page }) => {
      test.setTimeout(180000);
      await checkCables(page, 'Trunking', [['10', '4', 'diameter'], ['6.5', '5', 'diameter']], {
        shape: 'rectangular',
        width: '50',
        height: '25',
      });
      const svg = page.locator('#drawing-picture svg');
      await expect(svg).toBeVisible();
      const drawing = await svg.boundingBox();
      const result = await page.locator('#fit').boundingBox();
      expect(drawing.x).toBeGreaterThanOrEqual(0);
      expect(drawing.x + drawing.width).toBeLessThanOrEqual(360);
      expect(Math.abs(drawing.width - result.width)).toBeLessThan(1);
      // The outline in the page's text colour, on the page's panel.
      const colours = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        const inside = getComputedStyle(document.querySelector('#drawing-picture .inside'));
        const probe = document.createElement('div');
        document.body.append(probe);
        const colourOf = (variable) => {
          probe.style.color = style.getPropertyValue(variable);
          return getComputedStyle(probe).color;
        };
        const shown = { text: colourOf('--text'), panel: colourOf('--panel'), stroke: inside.stroke, fill: inside.fill };
        probe.remove();
        return shown;
      });
      expect(colours.stroke).toBe(colours.text);
      expect(colours.fill).toBe(colours.panel);
      const { violations } = await new AxeBuilder({ page }).include('#result').analyze();
      expect(violations.map((violation) => violation.id)).toEqual([]);
    });
  });
}
