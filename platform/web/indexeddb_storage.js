// The page's side of indexeddb_storage.cpp. Before the game starts, every copy is read from
// the database into Module.cocoaStorage; from then on reads come from there and each write is
// one transaction, in the order they were made.
mergeInto(LibraryManager.library, {
  $cocoaStorage__postset: 'addOnPreRun(cocoaStorage.open);',
  $cocoaStorage: {
    copies: ['newest', 'last_good'],
    open: function() {
      const storage = Module['cocoaStorage'] =
          {db: null, values: {}, aside: [], failure: null, settled: Promise.resolve()};
      if (!globalThis.indexedDB) return;
      addRunDependency('cocoa-storage');
      const done = () => removeRunDependency('cocoa-storage');
      let request;
      try {
        request = indexedDB.open('cocoa-factory', 1);
      } catch (e) {  // storage refused (a private window of some browsers)
        return done();
      }
      request.onupgradeneeded = () => request.result.createObjectStore('preferences');
      request.onerror = () => done();
      request.onsuccess = () => {
        storage.db = request.result;
        const store = storage.db.transaction('preferences').objectStore('preferences');
        const all = store.openCursor();
        all.onsuccess = () => {
          const cursor = all.result;
          if (!cursor) return done();
          if (String(cursor.key).startsWith('unreadable-'))
            storage.aside.push(cursor.key);
          else
            storage.values[cursor.key] = cursor.value;
          cursor['continue']();  // a word the build's JS parser reserves
        };
        all.onerror = () => done();
      };
    },
    // One transaction of puts and deletes; a failure is told at the next write.
    apply: function(puts, deletes) {
      const storage = Module['cocoaStorage'];
      if (!storage.db) return;
      try {
        const transaction = storage.db.transaction('preferences', 'readwrite');
        const store = transaction.objectStore('preferences');
        for (const put of puts) store.put(put[1], put[0]);
        for (const key of deletes) store['delete'](key);
        // The page waits on this before it starts again (an import).
        storage.settled = new Promise((resolve) => {
          transaction.oncomplete = resolve;
          transaction.onabort = () => {
            storage.failure = String(transaction.error || 'the write was aborted');
            resolve();
          };
        });
      } catch (e) {
        storage.failure = String(e);
      }
    },
  },

  cocoa_storage_read__deps: ['$cocoaStorage'],
  cocoa_storage_read: function(copy) {
    const value = Module['cocoaStorage'].values[cocoaStorage.copies[copy]];
    return typeof value === 'string' ? allocateUTF8(value) : 0;
  },

  cocoa_storage_keep_aside__deps: ['$cocoaStorage'],
  cocoa_storage_keep_aside: function(copy) {
    const storage = Module['cocoaStorage'];
    if (!storage.db) return 0;
    const key = cocoaStorage.copies[copy];
    let n = 1;
    while (storage.aside.includes('unreadable-' + n)) ++n;
    const name = 'unreadable-' + n;
    storage.aside.push(name);
    cocoaStorage.apply([[name, storage.values[key]]], [key]);
    delete storage.values[key];
    return allocateUTF8(name);
  },

  cocoa_storage_write__deps: ['$cocoaStorage'],
  cocoa_storage_write: function(text) {
    const storage = Module['cocoaStorage'];
    if (!storage.db) return allocateUTF8('the browser gives this page no storage');
    const failure = storage.failure;
    storage.failure = null;
    const puts = [['newest', UTF8ToString(text)]];
    if (typeof storage.values.newest === 'string') puts.push(['last_good', storage.values.newest]);
    storage.values.last_good = storage.values.newest;
    storage.values.newest = puts[0][1];
    cocoaStorage.apply(puts, []);
    return failure ? allocateUTF8(failure) : 0;
  },
});
