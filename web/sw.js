// The service worker: keeps every file of the site in a cache named after the
// site's version, so that the page opens and calculates without a network once it
// has been visited. A new version is a new cache; the old one is removed when the
// new worker takes over, which it does when the page asks (the user's "reload for the
// new version") or once no page of the old version is open. The build writes the
// version and the file list in.
const cacheName = 'tubora-@SITE_VERSION@';
const siteFiles = '@SITE_FILES@'.split(' ');

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(siteFiles.map((file) => new Request(file, { cache: 'reload' })))),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('tubora-') && name !== cacheName)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The cached file when there is one, the network otherwise. The page's own address
// with a query or a fragment is still the page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === 'navigate' }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});
