// The page on a phone of 360 × 640 CSS pixels with touch, at twice the zoom and on a
// desktop screen: no sideways scrolling, touch targets of at least 44 px, nothing
// overlapping, a visible keyboard focus.
import { addListEntry, typeInside, typeRows } from './cable_form.js';
import { test, expect } from './fixtures.js';

const phone = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// The states worth looking at: the start, a result with its explanation, an error,
// the cable method with an added row, cables from the user's list and by diameter with
// a hint and a wireway checked, and a schedule table with a long message.
async function states(page, visit) {
  await visit('start');
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByLabel('count of 4 mm² conductors').fill('2');
  await page.getByRole('button', { name: 'calculate' }).click();
  await visit('conductor result');
  await page.getByLabel('count of 70 mm² conductors').fill('a rather long text that is no number at all');
  await page.getByRole('button', { name: 'calculate' }).click();
  await visit('error');
  await page.getByRole('radio', { name: 'Trunking' }).check();
  await page.getByRole('button', { name: 'add a row' }).click();
  await page.getByLabel('cable size, row 1', { exact: true }).fill('10');
  await page.getByLabel('number of cables, row 1', { exact: true }).fill('2');
  await page.getByRole('button', { name: 'calculate' }).click();
  await visit('cable result');
  await addListEntry(page, { name: 'SWA 4 3c', diameter: '17.02' });
  await typeRows(page, [['10', '2', 'area'], ['SWA 4 3c', '3', 'list'], ['8.6', '1', 'diameter'], ['2.5', '1', 'area']]);
  await typeInside(page, { shape: 'rectangular', width: '50', height: '25' });
  await page.getByRole('button', { name: 'calculate' }).click();
  await expect(page.locator('#fit')).toBeVisible();
  await expect(page.locator('#cable-size-4-hint')).toBeVisible();
  await visit('cables from the list and by diameter, a hint and a wireway checked');
  await page.getByLabel('open a schedule (CSV)').setInputFiles({
    name: 'a-schedule-with-a-long-name-from-the-site-office.csv',
    mimeType: 'text/csv',
    buffer: Buffer.from('id,mode,wireway,size,count\nDB1-L1,conductors,,2.5,4\nDB1-L2,conductors,,2.5,4,4\n'),
  });
  await expect(page.locator('#schedule-rows tr')).toHaveCount(2);
  await visit('schedule');
  await page.getByRole('button', { name: 'calculation sheet' }).last().click();
  await page.getByLabel('Installation', { exact: true }).fill('Erf 1234, a long name of a farm in the Waterberg district');
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');
  await visit('calculation sheet');
}

async function noSidewaysScroll(page) {
  const widths = await page.evaluate(() => ({ content: document.documentElement.scrollWidth, window: window.innerWidth }));
  expect(widths.content).toBeLessThanOrEqual(widths.window);
}

// Every element within the screen's width: a phone's browser zooms out to a page wider
// than the screen, which the page's own widths then no longer show. An element in a
// box that scrolls or clips it sideways is measured by that box.
async function nothingWiderThanTheScreen(page) {
  const { width } = page.viewportSize();
  const beyond = await page.evaluate((screenWidth) => {
    const clipped = (element) => {
      for (let up = element.parentElement; up && up !== document.body; up = up.parentElement) {
        if (getComputedStyle(up).overflowX !== 'visible') return true;
      }
      return false;
    };
    return [...document.body.querySelectorAll('*')]
      .filter((element) => element.getClientRects().length > 0 && !clipped(element))
      .map((element) => ({ element, box: element.getBoundingClientRect() }))
      .filter(({ box }) => box.left < -0.5 || box.right > screenWidth + 0.5)
      .map(({ element, box }) => `${element.outerHTML.slice(0, 60)}: ${box.left} to ${box.right}`);
  }, width);
  expect(beyond).toEqual([]);
}

// Boxes of the visible controls and texts that must not cover one another.
function overlaps(page) {
  return page.evaluate(() => {
    const selector = 'input, button, select, label, output, legend, .field-error, h1, h2, p, th, td';
    const boxes = [...document.querySelectorAll(selector)]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => ({ element, box: element.getBoundingClientRect() }));
    const found = [];
    for (let i = 0; i < boxes.length; ++i) {
      for (let j = i + 1; j < boxes.length; ++j) {
        const [a, b] = [boxes[i], boxes[j]];
        if (a.element.contains(b.element) || b.element.contains(a.element)) continue;
        const width = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
        const height = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
        if (width > 1 && height > 1) found.push(`${a.element.outerHTML.slice(0, 60)} / ${b.element.outerHTML.slice(0, 60)}`);
      }
    }
    return found;
  });
}

test.describe('on a phone', () => {
  test.use(phone);

  test('no sideways scroll and nothing overlapping, in every state', async ({ calculator: page }) => {
    await states(page, async (state) => {
      await test.step(state, async () => {
        await noSidewaysScroll(page);
        await nothingWiderThanTheScreen(page);
        expect(await overlaps(page)).toEqual([]);
      });
    });
  });

  test('touch targets of at least 44 px', async ({ calculator: page }) => {
    await states(page, async () => {
      await nothingWiderThanTheScreen(page);
      const small = await page.evaluate(() =>
        [...document.querySelectorAll('input.number, button, select, input[type="file"], label.choice-item')]
          .filter((element) => element.getClientRects().length > 0)
          .map((element) => ({ html: element.outerHTML.slice(0, 60), box: element.getBoundingClientRect() }))
          .filter(({ box }) => box.width < 44 || box.height < 44)
          .map(({ html, box }) => `${html}: ${box.width} × ${box.height}`),
      );
      expect(small).toEqual([]);
    });
  });

  test('the field at fault comes into view together with its message', async ({ calculator: page }) => {
    await nothingWiderThanTheScreen(page);
    await page.getByLabel('decimal symbol').selectOption(',');
    await nothingWiderThanTheScreen(page);
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await nothingWiderThanTheScreen(page);
    await page.getByLabel('cable size, row 1', { exact: true }).fill('2,5');
    await page.getByLabel('number of cables, row 1', { exact: true }).fill('3');
    await page.getByLabel('cable size, row 2', { exact: true }).fill('4.5');
    const number = page.getByLabel('number of cables, row 2', { exact: true });
    await number.fill('1');
    await nothingWiderThanTheScreen(page);
    // The row at the foot of the screen, as after typing down the form on a phone.
    await number.evaluate((input) => window.scrollBy(0, input.getBoundingClientRect().bottom - window.innerHeight + 4));
    await number.press('Enter');
    await nothingWiderThanTheScreen(page);
    const field = page.getByLabel('cable size, row 2', { exact: true });
    await expect(field).toBeFocused();
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    const message = page.getByText("'4.5' is not a valid floating point value.", { exact: true });
    await expect(message).toBeVisible();
    const fieldBox = await field.boundingBox();
    const messageBox = await message.boundingBox();
    expect(fieldBox.y).toBeGreaterThanOrEqual(0);
    expect(messageBox.y + messageBox.height).toBeLessThanOrEqual(640);
  });

  test("the sheet's title fields are like the other fields, in a panel like the others", async ({ calculator: page }) => {
    await page.getByLabel('count of 2.5 mm² conductors').fill('4');
    await page.getByRole('button', { name: 'calculate' }).click();
    await page.getByRole('button', { name: 'calculation sheet' }).click();
    await nothingWiderThanTheScreen(page);
    const looks = (locator) =>
      locator.evaluateAll((elements) =>
        elements.map((element) => {
          const style = getComputedStyle(element);
          return { height: element.getBoundingClientRect().height, font: style.fontSize, border: style.borderTopWidth, background: style.backgroundColor };
        }),
      );
    const [count] = await looks(page.getByLabel('count of 2.5 mm² conductors'));
    const titleFields = await looks(page.locator('#sheet-fields input'));
    expect(titleFields).toHaveLength(5);
    for (const field of titleFields) {
      expect(field.height).toBeGreaterThanOrEqual(44);
      expect(field.font).toBe(count.font);
    }
    const [sheet, result] = await Promise.all([looks(page.locator('#sheet')), looks(page.locator('#result'))]);
    expect({ ...sheet[0], height: 0 }).toEqual({ ...result[0], height: 0 });
  });

  test('every field brings up the number keypad', async ({ calculator: page }) => {
    await page.getByRole('radio', { name: 'Multi or single core cables' }).check();
    await nothingWiderThanTheScreen(page);
    const modes = await page.locator('input.number').evaluateAll((inputs) => inputs.map((input) => `${input.type} ${input.inputMode}`));
    // The counts, five cable rows' size and number, the check's three inside sizes.
    expect(modes.length).toBe(11 + 10 + 3);
    expect(new Set(modes)).toEqual(new Set(['text decimal']));
  });
});

test.describe('at twice the zoom of a desktop window', () => {
  // 1280 × 720 at 200 % leaves 640 × 360 CSS pixels.
  test.use({ viewport: { width: 640, height: 360 } });

  test('no sideways scroll and nothing overlapping', async ({ calculator: page }) => {
    await states(page, async () => {
      await noSidewaysScroll(page);
      expect(await overlaps(page)).toEqual([]);
    });
  });
});

test.describe('on a desktop screen', () => {
  test.use({ viewport: { width: 1280, height: 800 } });

  test('the conductor fields stand in columns, and the keyboard reaches everything with a visible focus', async ({ calculator: page }) => {
    const first = await page.getByLabel('count of 1 mm² conductors').boundingBox();
    const second = await page.getByLabel('count of 1.5 mm² conductors').boundingBox();
    expect(second.y).toBe(first.y);

    await page.keyboard.press('Tab');
    await expect(page.getByRole('radio', { name: 'Single core conductors' })).toBeFocused();
    const seen = [];
    // The wireway, the eleven counts, the two buttons and the schedule's file field.
    for (let press = 0; press < 15; ++press) {
      await page.keyboard.press('Tab');
      const focus = await page.evaluate(() => {
        const element = document.activeElement;
        const style = getComputedStyle(element);
        return { name: element.getAttribute('aria-label') ?? element.textContent.trim(), outline: `${style.outlineStyle} ${style.outlineWidth}` };
      });
      expect(focus.outline).toBe('solid 3px');
      seen.push(focus.name);
    }
    expect(seen).toContain('count of 70 mm² conductors');
    expect(seen).toContain('calculate');
  });
});
