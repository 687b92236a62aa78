// The page's service worker: it keeps the page, its script, its WebAssembly, its look and its
// icons in the browser's cache, so that a later visit starts and runs without a network. Every
// request goes to the server first, so that a new build is seen at once, and what it gives is
// kept; the cache answers when the server does not.
'use strict';

const kCache = 'veldris-page';
const kFiles = ['./', 'index.html', 'PageLook.css', 'PageFolder.js', 'PageControls.js', 'veldris.js', 'veldris.wasm',
                'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Asked of the server every time (no-cache): a copy the browser's own cache thinks fresh
  // could be an older build.
  event.respondWith(fetch(request, { cache: 'no-cache' }).then((response) => {
    if (response.ok) {
      const kept = response.clone();
      event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, kept)));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
