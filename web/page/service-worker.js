// The page's files kept in the browser, so that the game starts without a network after its
// first visit. The build writes the page's version (a hash of its files) below: a new version
// is a new cache, filled whole before it takes over; the old one is then deleted, so a start
// never mixes the files of two versions.
'use strict';
const version = '@PAGE_VERSION@';
const cache = 'cocoa-factory-' + version;
const files = ['./', 'index.html', 'manifest.json', 'qrcode.js', 'cocoa-factory.js', 'cocoa-factory.wasm',
               'cocoa-factory.data', 'icon-32.png', 'icon-192.png', 'icon-256.png', 'icon-512.png',
               'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Fetched past the browser's own cache, so that the new version's files are the new ones.
  event.waitUntil(caches.open(cache)
                      .then((store) => store.addAll(files.map((f) => new Request(f, {cache: 'reload'}))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith('cocoa-factory-') && n !== cache)
                                                       .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The kept files first: they are the version this worker belongs to. The page's address may
// carry the game's command line (?dt=0.1), which changes nothing of what is fetched.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(cache).then(async (store) => {
    const kept = await store.match(request, {ignoreSearch: navigation});
    if (kept) return kept;
    try {
      return await fetch(request);
    } catch (offline) {
      const page = navigation && await store.match('index.html');
      if (page) return page;
      throw offline;
    }
  }));
});
