// The decimal symbol: the browser language's by default, or "." or "," as the user
// chooses (kept in the browser's storage). The core turns the symbol into the
// separator; this module only finds the symbol and remembers the choice.
import { browserSymbolChoice, useDecimalSymbol } from './core.js';
import { sayStorageKeepsNothing } from './storage_notice.js';
import { localItem } from './stored.js';

const storedSymbol = localItem('settings', 'decimal-symbol', 'tubora.decimalSymbol');

// The symbol of the browser's language as Intl writes it: the text between the
// whole and the fractional part of a number with a fraction.
export function browserDecimalSymbol() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '';
}

function storedChoice() {
  try {
    return storedSymbol.get() ?? '';
  } catch {
    return '';  // storage can be switched off; the browser's symbol applies then
  }
}

function storeChoice(choice) {
  try {
    if (choice === '') storedSymbol.remove();
    else storedSymbol.set(choice);
  } catch {
    // The choice then holds for this visit only, and the user is told so.
    sayStorageKeepsNothing();
  }
}

// Sets the core's separator from the stored choice and keeps it following the select
// element, whose first option stands for the browser's symbol.
export function startDecimalSetting(select, onChange) {
  const browserSeparator = useDecimalSymbol(browserDecimalSymbol());
  select.options[0].textContent = browserSymbolChoice(browserSeparator);
  const apply = (choice) => {
    useDecimalSymbol(choice === '' ? browserDecimalSymbol() : choice);
  };
  const choice = storedChoice();
  select.value = [...select.options].some((option) => option.value === choice) ? choice : '';
  apply(select.value);
  select.addEventListener('change', () => {
    storeChoice(select.value);
    apply(select.value);
    onChange();
  });
}
