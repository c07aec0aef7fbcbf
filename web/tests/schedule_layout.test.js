// A schedule on a phone: below 600 px each run is a card, so that its id, result and
// message are read whole without scrolling sideways; above, a table.
import { test, expect } from './fixtures.js';

const schedule = [
  'id,mode,wireway,size,count',
  'DB1-L1,conductors,,2.5,4',
  'DB1-L2 kitchen and scullery sockets,conductors,,2.5,4,4',
  'X1,cables,conduit,abc,2',
  '',
].join('\n');

async function open(page) {
  await page.getByLabel('open a schedule (CSV)').setInputFiles({ name: 'board.csv', mimeType: 'text/csv', buffer: Buffer.from(schedule) });
  await expect(page.locator('#schedule-rows tr')).toHaveCount(3);
}

// The boxes of every id, result and message shown, and the page's width.
function shownCells(page) {
  return page.evaluate(() => ({
    width: document.documentElement.clientWidth,
    frame: (({ scrollWidth, clientWidth }) => ({ scrollWidth, clientWidth }))(document.querySelector('.table-frame')),
    cells: [...document.querySelectorAll('#schedule-rows th, #schedule-rows td')]
      .filter((cell) => cell.getClientRects().length > 0)
      .map((cell) => ({ text: cell.textContent, left: cell.getBoundingClientRect().left, right: cell.getBoundingClientRect().right })),
  }));
}

for (const width of [360, 599]) {
  test.describe(`${width} px wide`, () => {
    test.use({ viewport: { width, height: 640 }, isMobile: true, hasTouch: true });

    test('each run is a card with its id, result and message in view', async ({ calculator: page }) => {
      await open(page);
      const { width: pageWidth, frame, cells } = await shownCells(page);
      expect(frame.scrollWidth).toBeLessThanOrEqual(frame.clientWidth);
      const outside = cells.filter(({ left, right }) => left < 0 || right > pageWidth).map(({ text }) => text);
      expect(outside).toEqual([]);
      const texts = cells.map(({ text }) => text);
      expect(texts).toEqual(expect.arrayContaining([
        'DB1-L2 kitchen and scullery sockets',
        "Line 3: The size '4' has no count after it.",
        "'abc' is not a valid floating point value.",
      ]));
      // The column's name beside each value, and no empty column taking room.
      const label = await page.locator('#schedule-rows tr').nth(2).locator('td').last()
        .evaluate((cell) => getComputedStyle(cell, '::before').content);
      expect(label).toBe('"message"');
      expect(texts).not.toContain('');
    });
  });
}

test.describe('600 px wide and more', () => {
  test.use({ viewport: { width: 800, height: 640 } });

  test('the runs stand in a table with one row each', async ({ calculator: page }) => {
    await open(page);
    const rows = page.locator('#schedule-rows tr');
    const [first, second] = [await rows.nth(0).locator('th').boundingBox(), await rows.nth(0).locator('td').first().boundingBox()];
    expect(second.y).toBe(first.y);
    await expect(page.locator('#schedule-head th')).toHaveText(['id', 'status', 'total', 'diameter', 'area', 'message']);
  });
});
