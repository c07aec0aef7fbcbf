// The app offline: registers the service worker that keeps the site's files, and
// tells the user what becomes of it. A new version found on the site waits until the
// user asks for it with "reload for the new version" (the page in use keeps the
// files it started with until then); a browser where the worker cannot be registered
// is told that offline use is not available.

import { byId } from './dom.js';
import { words } from './page_words.js';
import { sessionItem } from './stored.js';

const dismissed = sessionItem('offline', 'notice-dismissed', 'tubora.offlineNoticeDismissed');

function showNotice(text, action, onAction) {
  const notice = byId('app-notice');
  byId('app-notice-text').textContent = text;
  const button = byId('app-notice-action');
  button.textContent = action;
  button.onclick = onAction;
  notice.hidden = false;
  document.body.classList.add('with-notice');
}

function hideNotice() {
  byId('app-notice').hidden = true;
  document.body.classList.remove('with-notice');
}

function offlineUnavailable() {
  try {
    if (dismissed.get()) return;
  } catch {
    // Without storage the notice is shown at every visit.
  }
  showNotice(words.offlineUnavailable, words.dismiss, () => {
    hideNotice();
    try {
      dismissed.set('1');
    } catch {
      // Dismissed for this page only.
    }
  });
}

// Waits for the new worker to take over, then reloads the page into its files; a
// worker that another tab already let take over leaves only the reload.
function offerNewVersion(registration) {
  showNotice(words.newVersion, words.reloadForNewVersion, () => {
    if (registration.waiting) {
      navigator.serviceWorker.addEventListener('controllerchange', () => window.location.reload(), { once: true });
      registration.waiting.postMessage('take-over');
    } else {
      window.location.reload();
    }
  });
}

function watchForNewVersion(registration) {
  const hadController = navigator.serviceWorker.controller !== null;
  if (!hadController) return;  // the first worker takes over at once
  if (registration.waiting) offerNewVersion(registration);
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker?.addEventListener('statechange', () => {
      if (worker.state === 'installed') offerNewVersion(registration);
    });
  });
  // Another tab's "reload for the new version" let the new worker take over.
  navigator.serviceWorker.addEventListener('controllerchange', () => offerNewVersion(registration));
}

export function startOfflineApp() {
  if (!('serviceWorker' in navigator)) {
    offlineUnavailable();
    return;
  }
  navigator.serviceWorker.register('sw.js').then(watchForNewVersion, offlineUnavailable);
}
