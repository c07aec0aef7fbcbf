// Whether this browser keeps what the page stores (the list of cables, the decimal
// symbol chosen, the sheet's title), and the word to the user when it does not: said
// when the page starts, not only once something has been lost.
import { byId } from './dom.js';
import { localItem } from './stored.js';

const probe = localItem('storage', 'probe');

// False when storage is turned off or full: nothing new can be kept.
export function storageKeeps() {
  try {
    probe.set('1');
    probe.remove();
    return true;
  } catch {
    return false;
  }
}

export function sayStorageKeepsNothing() {
  byId('storage-notice').hidden = false;
}
