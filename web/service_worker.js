// The page offline: every file of the page's folder is kept in a cache named after
// the build's content, so a new build fills a new cache and the old one goes.
// The build writes the list and the name (see write_service_worker.cmake).
const CACHE = "@ZORBIX_CACHE_NAME@";
const FILES = [@ZORBIX_PAGE_FILES@];

// Each file from the server itself, past any HTTP cache, so the cache holds this build.
async function fill(cache) {
  await Promise.all(
    FILES.map(async (file) => {
      const response = await fetch(file, { cache: "no-store" });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }),
  );
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then(fill)
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith("zorbix-") && name !== CACHE).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The page's own files come from the cache, anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((cached) => cached || fetch(request)),
    ),
  );
});
