// Whether this browser keeps what the page stores (the list of cables, the decimal
// symbol chosen, the sheet's title), and the word to the user when it does not: said
// when the page starts, not only once something has been lost.
import { byId } from './dom.js';

const probeKey = 'tubora.storage-probe';

// False when storage is turned off or full: nothing new can be kept.
export function storageKeeps() {
  try {
    localStorage.setItem(probeKey, '1');
    localStorage.removeItem(probeKey);
    return true;
  } catch {
    return false;
  }
}

export function sayStorageKeepsNothing() {
  byId('storage-notice').hidden = false;
}
