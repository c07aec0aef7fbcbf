// Filling in the cable method as a user does: an entry of "my cables", cable rows with
// how each size is given, and the inside size of a wireway to check. For the browser
// suite and the README's screenshots.

export async function addListEntry(page, { name, diameter, note = '' }) {
  await page.getByLabel('name', { exact: true }).fill(name);
  await page.getByLabel('outside diameter mm', { exact: true }).fill(diameter);
  await page.getByLabel('note (datasheet or source)').fill(note);
  await page.getByRole('button', { name: 'add', exact: true }).click();
}

// rows: [size or listed name, number, given as].
export async function typeRows(page, rows) {
  for (const [index, [size, number, givenAs]] of rows.entries()) {
    const row = index + 1;
    await page.getByLabel(`size given as, row ${row}`).selectOption(givenAs);
    if (givenAs === 'list') await page.getByLabel(`cable from my cables, row ${row}`).selectOption(size);
    else await page.getByLabel(`cable size, row ${row}`, { exact: true }).fill(size);
    await page.getByLabel(`number of cables, row ${row}`, { exact: true }).fill(number);
  }
}

export async function typeInside(page, inside) {
  await page.getByRole('radio', { name: inside.shape, exact: true }).check();
  if (inside.shape === 'round') {
    await page.getByLabel('inside diameter mm').fill(inside.diameter);
  } else {
    await page.getByLabel('inside width mm').fill(inside.width);
    await page.getByLabel('inside height mm').fill(inside.height);
  }
}
