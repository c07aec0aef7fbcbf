// What earlier versions kept under keys of their own style is kept: read from there,
// moved under the page's one style of key ("tubora.<area>.<name>") and the earlier key
// removed, so that no setting, title field or typed text is lost by the change.
import { test, expect } from './fixtures.js';

const numbers = (page) => page.locator('input.number').evaluateAll((inputs) => inputs.map((input) => input.value));

test('the decimal symbol, the sheet title and what was typed, kept under earlier keys', async ({ calculator: page }) => {
  await page.getByLabel('count of 2.5 mm² conductors').fill('4');
  await page.getByLabel('count of 1 mm² conductors').fill('7');
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await page.getByLabel('Installation', { exact: true }).fill('12 Main Road, Ga-Rankuwa');
  await page.getByLabel('Date', { exact: true }).fill('2026-12-15');
  await page.getByRole('button', { name: 'show the sheet' }).click();
  await expect(page.locator('body')).toHaveAttribute('data-sheet', 'shown');
  const typed = await numbers(page);

  // Each text as this version keeps it, put back where earlier versions kept it.
  const earlier = await page.evaluate(() => {
    const title = localStorage.getItem('tubora.sheet.title');
    const typedState = sessionStorage.getItem('tubora.calculator.typed');
    localStorage.clear();
    sessionStorage.clear();
    localStorage.setItem('tubora-sheet-title', title);
    localStorage.setItem('tubora.decimalSymbol', ',');
    sessionStorage.setItem('tubora.typed', typedState);
    return { title, typedState };
  });
  expect(JSON.parse(earlier.title)).toMatchObject({ installation: '12 Main Road, Ga-Rankuwa' });
  expect(earlier.typedState).toContain('"7"');

  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'ready');
  await expect(page.getByLabel('decimal symbol')).toHaveValue(',');
  await expect(page.locator('label[for="count-2"]')).toHaveText('2,5 mm²');
  expect(await numbers(page)).toEqual(typed);
  await page.getByRole('button', { name: 'calculate' }).click();
  await page.getByRole('button', { name: 'calculation sheet' }).click();
  await expect(page.getByLabel('Installation', { exact: true })).toHaveValue('12 Main Road, Ga-Rankuwa');
  await expect(page.getByLabel('Date', { exact: true })).toHaveValue('2026-12-15');

  const kept = await page.evaluate(() => ({
    earlierKeys: [localStorage.getItem('tubora-sheet-title'), localStorage.getItem('tubora.decimalSymbol'), sessionStorage.getItem('tubora.typed')],
    title: localStorage.getItem('tubora.sheet.title'),
    symbol: localStorage.getItem('tubora.settings.decimal-symbol'),
  }));
  expect(kept).toEqual({ earlierKeys: [null, null, null], title: earlier.title, symbol: ',' });

  // Typed after the move, kept under its new key alone.
  await page.getByLabel('count of 1 mm² conductors').fill('8');
  const typedNow = await page.evaluate(() => [sessionStorage.getItem('tubora.typed'), sessionStorage.getItem('tubora.calculator.typed')]);
  expect(typedNow[0]).toBeNull();
  expect(typedNow[1]).toContain('"8"');
});
