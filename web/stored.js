// The page's place in the browser's storage, in one style of key:
// "tubora.<area>.<name>", in localStorage (kept across visits) or sessionStorage (kept
// for the tab's session). A value that an earlier version kept under another key is
// read from there once, moved to its key and the earlier key removed, so that nobody's
// setting or typed text is lost by the change of key.
//
// The methods throw as the storage does (turned off, full): each caller decides what
// a page without storage does.

const prefix = 'tubora';

class StoredItem {
  constructor(storageName, key, earlierKey) {
    this.storageName = storageName;
    this.key = key;
    this.earlierKey = earlierKey;
  }

  storage() {
    // Looked up at each use: merely touching the storage throws where it is turned off.
    return globalThis[this.storageName];
  }

  // The text kept, or null for none.
  get() {
    const storage = this.storage();
    const text = storage.getItem(this.key);
    if (text !== null || !this.earlierKey) return text;
    const earlier = storage.getItem(this.earlierKey);
    if (earlier === null) return null;
    try {
      storage.setItem(this.key, earlier);
      storage.removeItem(this.earlierKey);
    } catch {
      // Storage has no room for the move: the text stays where it was, read from there.
    }
    return earlier;
  }

  set(text) {
    const storage = this.storage();
    storage.setItem(this.key, text);
    if (this.earlierKey) storage.removeItem(this.earlierKey);
  }

  remove() {
    const storage = this.storage();
    storage.removeItem(this.key);
    if (this.earlierKey) storage.removeItem(this.earlierKey);
  }
}

// A text kept across visits; `earlierKey`: where an earlier version kept it, if it did.
export function localItem(area, name, earlierKey = '') {
  return new StoredItem('localStorage', `${prefix}.${area}.${name}`, earlierKey);
}

// A text kept for the tab's session.
export function sessionItem(area, name, earlierKey = '') {
  return new StoredItem('sessionStorage', `${prefix}.${area}.${name}`, earlierKey);
}

// A key an earlier version kept across visits in a form of its own, for the module
// that turns the text into this version's form.
export function earlierLocalItem(key) {
  return new StoredItem('localStorage', key, '');
}
